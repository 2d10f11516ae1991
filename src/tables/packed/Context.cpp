#include "tables/packed/Context.h"

#include "core/Log.h"
#include "tables/packed/TableBuilder.h"

#include <lua.hpp>

namespace peldram {
namespace {

constexpr std::string_view kConfigFailed = "failed build table : config={0}";

} // namespace

LuaToMB::Context::Context(lua_State* L) {
    lua_newtable(L);
    for (const DataType kind : {DataType::ArrayInt, DataType::ArrayFloat, DataType::ArrayString}) {
        lua_newtable(L);
        lua_rawseti(L, -2, static_cast<int>(kind));
    }
    mArrayCaches = LuaRef::Pop(L);
}

LuaToMB::Context::~Context() {
    if (LuaToMB* module = TryCurrent())
        module->cacheTables.clear();
}

bool LuaToMB::Context::LoadConfig(lua_State* L, const std::string& uri) {
    const std::unique_ptr<RawTable> table = GetTable(uri);
    return table && Build(L, *table, kConfigFailed, uri);
}

bool LuaToMB::Context::LoadConfig(lua_State* L, std::string_view uri, const RawConfig& config,
                                  std::span<const Excel::LoadedFile> files) {
    RawTable table;
    return table.LoadConfig(uri, config, files) && Build(L, table, kConfigFailed, uri);
}

bool LuaToMB::Context::LoadData(lua_State* L, std::string_view json, std::string_view text) {
    RawTable table;
    return table.LoadData(json, text) && Build(L, table, "failed build table : json={0}", json);
}

std::unique_ptr<LuaToMB::RawTable> LuaToMB::Context::GetTable(const std::string& uri) {
    if (auto cached = Current().cacheTables.extract(uri))
        return std::move(cached.mapped());
    auto table = std::make_unique<RawTable>();
    return table->LoadConfig(uri) ? std::move(table) : nullptr;
}

bool LuaToMB::Context::Build(lua_State* L, const RawTable& table, std::string_view failure, std::string_view source) {
    mArrayCaches.Push(L);
    const int caches = lua_gettop(L);
    const bool built = TableBuilder(L, table, caches).Build();
    lua_remove(L, caches);
    if (!built)
        FWDebugUtil::LogError(failure, source);
    return built;
}

} // namespace peldram
