// The script module Morvid.MB, which loads packed tables and reads them:
//
//     local fields, lines, count = Morvid.MB.Load("mb/json/levels")
//     fields.__index = Morvid.MB.Index     -- the host never sets this
//     print(fields.id[12].name, lines[1].rewards[0])
//
// Number arrays and multi-column arrays count from 0; string arrays are plain tables and count from 1.
#pragma once

#include "core/Service.h"
#include "platform/binding/LuaRef.h"
#include "tables/packed/PackedLayout.h"
#include "tables/text/RawTable.h"

#include <map>

namespace peldram {

class LuaToMB : public Service<LuaToMB> {
public:
    class Context;
    class RawTable;

    // The script values that all tables share.
    enum class Shared {
        IdColumnMeta,
        MBArrayMeta,
        MBArrayMultiMeta,
        EmptyMBArrayInt,
        EmptyMBArrayFloat,
        EmptyMBArrayString,
        Count
    };

    LuaToMB();
    ~LuaToMB();

    static void Register();

    // Reads a table ahead of the next Load of `uri`. It is forgotten when any context ends.
    static void AddCache(const std::string& uri, const RawConfig& config, std::span<const Excel::LoadedFile> files);

    // Has the shape of a script function: a false argument makes arrays count from 1.
    static int MBArray_SetZeroIndex(lua_State* L);
    static int FirstArrayKey() { return Current().MBArrayZeroIndex ? 0 : 1; }

    // An optional sign, then digits with any spaces among them.
    static std::int64_t ParseLong(std::string_view cell);

    static void Push(lua_State* L, Shared value) { Current().mShared[static_cast<int>(value)].Push(L); }
    // What an empty cell of that kind reads as.
    static void PushDefault(lua_State* L, DataType type);
    static void PushArray(lua_State* L, DataType type, Words elements);

private:
    static void Keep(lua_State* L, Shared value);
    static int Load(lua_State* L);

    LuaRef mShared[static_cast<int>(Shared::Count)];
    bool MBArrayZeroIndex = true;
    std::map<std::string, std::unique_ptr<RawTable>> cacheTables;
    // Shared with a running Load, because a finaliser that runs during it may call Clear.
    std::shared_ptr<Context> mContext;
};

} // namespace peldram
