#include "tables/packed/LuaToMB.h"

#include "script/LuaRgsHelper.h"
#include "tables/loading/MBLoadAssistor.h"
#include "tables/packed/Context.h"
#include "tables/packed/LuaBlocks.h"
#include "tables/packed/PackedAccess.h"
#include "tables/packed/RawTable.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

constexpr int kTableResults = 3;

int LoadData(lua_State* L) {
    const auto json = Get<std::string_view>(1);
    const auto text = Get<std::string_view>(2);
    return LuaToMB::Context(L).LoadData(L, json, text) ? kTableResults : 0;
}

int CopyLine(lua_State* L) {
    MBLuaLine* target = ToBlock<MBLuaLine>(L, 1);
    const MBLuaLine* source = ToBlock<MBLuaLine>(L, 2);
    if (target && source) {
        target->index = source->index;
        if (lua_getmetatable(L, 2))
            lua_setmetatable(L, 1);
    }
    return 0;
}

// Fills the open table. Lua 5.1 ignores __pairs and __ipairs; a script's own pairs and ipairs look for them.
void AddMetamethods(lua_State* L, const PackedAccess::Metamethods& methods) {
    FunctionX("__index", methods.index);
    FunctionX("__len", methods.count);
    FunctionX("__tostring", methods.toString);

    const auto pairs = [start = methods.keyBeforeFirst](lua_State* thread) {
        lua_settop(thread, 1);
        lua_pushvalue(thread, lua_upvalueindex(2));
        lua_insert(thread, 1);
        return 2 + Put(start());
    };
    SafeCall::Push("Next", methods.next);
    SafeCall::Push("Pairs", pairs, 1);
    lua_pushvalue(L, -1);
    lua_setfield(L, -3, "__pairs");
    lua_setfield(L, -2, "__ipairs");
}

} // namespace

LuaToMB::LuaToMB() = default;
LuaToMB::~LuaToMB() = default;

void LuaToMB::Register() {
    lua_State* L = State();
    Current().mContext.reset();
    {
        const auto scope = RgsM("Morvid.MB");
        FunctionX("Load", Load);
        FunctionX("LoadData", LoadData);
        FunctionX("LoadCheck", MBLoadAssistor::LoadCheck);
        FunctionX("Clear", [] { Current().mContext.reset(); });
        FunctionX("Index", PackedAccess::Index);
        FunctionX("GetCell", PackedAccess::GetCell);
        FunctionX("CopyLine", CopyLine);
    }

    const auto addMetatable = [L](std::string_view name, Shared slot, const PackedAccess::Metamethods& methods) {
        const auto scope = RgsM(name);
        AddMetamethods(L, methods);
        Keep(L, slot);
    };
    addMetatable("Morvid.MB.IdColumn", Shared::IdColumnMeta, PackedAccess::kIdColumn);
    addMetatable("Morvid.MB.Array", Shared::MBArrayMeta, PackedAccess::kArray);
    addMetatable("Morvid.MB.ArrayMulti", Shared::MBArrayMultiMeta, PackedAccess::kArrayMulti);

    const StackGuard guard(L);
    PushArray(L, DataType::Int1, {});
    Keep(L, Shared::EmptyMBArrayInt);
    PushArray(L, DataType::Single, {});
    Keep(L, Shared::EmptyMBArrayFloat);
    lua_newtable(L);
    Keep(L, Shared::EmptyMBArrayString);
}

void LuaToMB::Keep(lua_State* L, Shared value) {
    Current().mShared[static_cast<int>(value)] = LuaRef(L, -1);
}

int LuaToMB::Load(lua_State* L) {
    const auto uri = Get<std::string>(1);
    const auto context = Current().mContext ? Current().mContext : std::make_shared<Context>(L);
    Current().mContext = context;
    return context->LoadConfig(L, uri) ? kTableResults : 0;
}

void LuaToMB::AddCache(const std::string& uri, const RawConfig& config, std::span<const Excel::LoadedFile> files) {
    auto table = std::make_unique<RawTable>();
    if (table->LoadConfig(uri, config, files))
        Current().cacheTables[uri] = std::move(table);
}

int LuaToMB::MBArray_SetZeroIndex(lua_State* L) {
    Current().MBArrayZeroIndex = lua_toboolean(L, 1);
    return 0;
}

std::int64_t LuaToMB::ParseLong(std::string_view cell) {
    const bool negative = cell.starts_with('-');
    const std::uint64_t magnitude = ParseULong(cell.substr(negative || cell.starts_with('+') ? 1 : 0));
    return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

void LuaToMB::PushDefault(lua_State* L, DataType type) {
    switch (type) {
    case DataType::Int1:
    case DataType::Int2:
    case DataType::Int4:
    case DataType::Single:
        return lua_pushnumber(L, 0);
    case DataType::String:
        return PushText(L, {});
    case DataType::ArrayInt:
        return Push(L, Shared::EmptyMBArrayInt);
    case DataType::ArrayFloat:
        return Push(L, Shared::EmptyMBArrayFloat);
    case DataType::ArrayString:
        return Push(L, Shared::EmptyMBArrayString);
    default:
        return lua_pushnil(L);
    }
}

void LuaToMB::PushArray(lua_State* L, DataType type, Words elements) {
    PushBlock(L, MBArray{.type = type, .count = static_cast<std::int32_t>(elements.size())}).Fill(elements);
    Push(L, Shared::MBArrayMeta);
    lua_setmetatable(L, -2);
}

} // namespace peldram
