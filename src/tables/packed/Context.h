// Loads packed tables. Those of one context share their arrays wherever the cell texts are equal; they all outlive it.
#pragma once

#include "tables/packed/LuaToMB.h"

namespace peldram {

// Each load leaves the fields table, the lines table and the row count on top of the stack. One that fails logs why,
// and the caller discards whatever it has pushed.
class LuaToMB::Context {
public:
    explicit Context(lua_State* L);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    bool LoadConfig(lua_State* L, const std::string& uri);
    bool LoadConfig(lua_State* L, std::string_view uri, const RawConfig& config,
                    std::span<const Excel::LoadedFile> files);
    bool LoadData(lua_State* L, std::string_view json, std::string_view text);

private:
    static std::unique_ptr<RawTable> GetTable(const std::string& uri);
    bool Build(lua_State* L, const RawTable& table, std::string_view failure, std::string_view source);

    // By array kind, a table from cell text to array.
    LuaRef mArrayCaches;
};

} // namespace peldram
