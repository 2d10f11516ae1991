#include "tables/packed/PackedAccess.h"

#include "core/Format.h"
#include "script/LuaRgsHelper.h"
#include "tables/packed/LuaBlocks.h"
#include "tables/packed/LuaToMB.h"

namespace peldram {
namespace {

using namespace LuaRgsHelper;
using Shared = LuaToMB::Shared;

constexpr int kNoFieldsTable = 0;
constexpr int kLastPlainNumber = 10000;
constexpr int kLastMethodKey = 11000;

const MBColumn& CheckColumn(lua_State* L, int index) {
    if (const MBColumn* column = ToBlock<MBColumn>(L, index))
        return *column;
    const bool tooShort = lua_type(L, index) == LUA_TUSERDATA &&
                          (lua_objlen(L, index) < sizeof(MBColumn) || ToTagged<MBColumn>(L, index));
    Raise(tooShort ? "bad MBColumn size" : "bad MBColumn pointer");
}

int PushEnvironmentEntry(lua_State* L, int block, int key) {
    lua_getfenv(L, block);
    lua_rawgeti(L, -1, key);
    lua_remove(L, -2);
    return 1;
}

int PushBlockCell(lua_State* L, int row) {
    const MBColumn& column = CheckColumn(L, -1);
    const int position = column.FindRow(row);
    if (position < 0)
        LuaToMB::PushDefault(L, column.value);
    else if (column.IsNumeric())
        Put(column.NumberAt(position));
    else
        PushEnvironmentEntry(L, -1, position + 1);
    return 1;
}

int PushComputedCell(lua_State* L, int fields) {
    const int key = Get<int>(-1);
    if (fields == kNoFieldsTable || key <= kLastPlainNumber)
        return 0;
    lua_rawgeti(L, fields, key);
    if (!lua_isfunction(L, -1))
        return 0;
    if (key > kLastMethodKey) {
        lua_pushvalue(L, 1);
        lua_call(L, 1, 1);
    }
    return 1;
}

// Reads the column that is on top of the stack. Returns 1 with the cell on top, or 0 when it has no value.
int MBColumn_Push(lua_State* L, int row, int fields) {
    switch (lua_type(L, -1)) {
    case LUA_TUSERDATA:
        return PushBlockCell(L, row);
    case LUA_TTABLE:
        lua_rawgeti(L, -1, WrappingAdd(row, 1));
        return 1;
    case LUA_TNUMBER:
        return PushComputedCell(L, fields);
    default:
        return 0;
    }
}

const MBColumn& IdColumn_Ptr(lua_State* L) {
    const MBColumn& column = CheckColumn(L, 1);
    if (column.IsSparse())
        Raise("bad MBColumn format");
    return column;
}

int IdColumn_Index(lua_State* L) {
    const MBColumn& column = IdColumn_Ptr(L);
    const int id = Get<int>(2);
    const int row = id > 0 ? column.FindId(id) : -1;
    return row < 0 ? 0 : PushEnvironmentEntry(L, 1, row + 1);
}

int IdColumn_Count(lua_State* L) {
    CheckColumn(L, 1);
    lua_getfenv(L, 1);
    return Put(static_cast<int>(lua_objlen(L, -1)));
}

int IdColumn_tostring(lua_State*) {
    return Put("IdColumn");
}

int IdColumn_Next(lua_State* L) {
    const MBColumn& column = IdColumn_Ptr(L);
    const int row = column.NextId(Get<int>(2));
    if (row < 0)
        return 0;
    Put(column.NumberAt(row));
    return 1 + PushEnvironmentEntry(L, 1, row + 1);
}

template <class Block>
const Block& CheckSelf(lua_State* L, std::string_view name, Shared metatable) {
    if (lua_type(L, 1) != LUA_TUSERDATA)
        Raise(Format("bad {0} self pointer", name));
    if (!lua_getmetatable(L, 1))
        Raise(Format("bad {0} metatable", name));
    LuaToMB::Push(L, metatable);
    if (!lua_rawequal(L, -1, -2))
        Raise(Format("bad {0} metatable pointer", name));
    lua_pop(L, 2);
    // The debug library can give the metatable to anything.
    const Block* block = ToBlock<Block>(L, 1);
    if (!block)
        Raise(Format("bad {0} self pointer", name));
    return *block;
}

// The two kinds of array, each made from argument 1, with what the metamethods below need of them.
class NumberArray {
public:
    static constexpr std::string_view kHeading = "MBArray#{0}#";

    explicit NumberArray(lua_State* L) : mArray(CheckSelf<MBArray>(L, "MBArray", Shared::MBArrayMeta)) {}

    int Count() const { return mArray.count; }
    void Push(int position) const { Put(mArray.NumberAt(position)); }

    std::string Text(int position) const {
        const double number = mArray.NumberAt(position);
        return mArray.type == DataType::Single ? FormatValue(number, "G7") : FormatValue(Truncate(number));
    }

private:
    const MBArray& mArray;
};

class MultiArray {
public:
    static constexpr std::string_view kHeading = "MBArrayMulti:{0}:";

    explicit MultiArray(lua_State* L) : L(L) {
        const auto& view = CheckSelf<MBArrayMulti>(L, "MBArrayMulti", Shared::MBArrayMultiMeta);
        mRow = view.index;
        lua_getfenv(L, 1);
        mFields = lua_gettop(L);
        // The list stays on the stack, so it lives even if a computed member drops it from the fields table.
        lua_rawgeti(L, mFields, view.column);
        mMembers = &CheckColumn(L, -1);
    }

    int Count() const { return mMembers->count; }

    void Push(int position) const {
        const int slot = lua_gettop(L) + 1;
        lua_rawgeti(L, mFields, Truncate(mMembers->NumberAt(position)));
        if (!MBColumn_Push(L, mRow, mFields))
            PutNil();
        lua_replace(L, slot);
        lua_settop(L, slot);
    }

    std::string Text(int position) const {
        const StackGuard guard(L);
        lua_getglobal(L, "tostring");
        Push(position);
        lua_call(L, 1, 1);
        return Get<std::string>(-1);
    }

private:
    lua_State* L;
    int mRow;
    int mFields;
    const MBColumn* mMembers;
};

// -1 for a key outside the array.
int PositionOf(std::int64_t key, int count) {
    const std::int64_t position = key - LuaToMB::FirstArrayKey();
    return position >= 0 && position < count ? static_cast<int>(position) : -1;
}

template <class Array>
int Array_Index(lua_State* L) {
    const int key = Get<int>(2);
    const Array array(L);
    const int position = PositionOf(key, array.Count());
    if (position < 0)
        Raise(Format("bad QuickArray index {0}", key));
    array.Push(position);
    return 1;
}

template <class Array>
int Array_Count(lua_State* L) {
    return Put(Array(L).Count());
}

template <class Array>
int Array_tostring(lua_State* L) {
    constexpr int kShown = 10;
    const Array array(L);
    std::string text = Format(Array::kHeading, array.Count());
    for (int position = 0; position < std::min(array.Count(), kShown); ++position)
        text.append(position ? "," : "").append(array.Text(position));
    return Put(array.Count() > kShown ? text + ", ..." : text);
}

template <class Array>
int Array_Next(lua_State* L) {
    const std::int64_t key = std::int64_t{Get<int>(2)} + 1;
    const Array array(L);
    const int position = PositionOf(key, array.Count());
    if (position < 0)
        return PutNil();
    Put(static_cast<int>(key));
    array.Push(position);
    return 2;
}

template <class Array>
constexpr PackedAccess::Metamethods kArrayMethods{Array_Index<Array>, Array_Count<Array>, Array_tostring<Array>,
                                                  Array_Next<Array>, [] { return LuaToMB::FirstArrayKey() - 1; }};

} // namespace

constinit const PackedAccess::Metamethods PackedAccess::kIdColumn{IdColumn_Index, IdColumn_Count, IdColumn_tostring,
                                                                  IdColumn_Next, [] { return 0; }};
constinit const PackedAccess::Metamethods PackedAccess::kArray = kArrayMethods<NumberArray>;
constinit const PackedAccess::Metamethods PackedAccess::kArrayMulti = kArrayMethods<MultiArray>;

int PackedAccess::Index(lua_State* L) {
    lua_settop(L, 2);
    if (lua_type(L, 1) == LUA_TUSERDATA && lua_objlen(L, 1) != sizeof(MBLuaLine))
        Raise("bad MBLuaLine size");
    const MBLuaLine* line = ToBlock<MBLuaLine>(L, 1);
    if (!line)
        Raise("bad MBLuaLine self pointer");
    if (line->index < 0)
        Raise(Format("bad MBLuaLine index : {0}", line->index));
    if (!lua_getmetatable(L, 1))
        Raise("bad MBLuaLine metatable");
    const int fields = lua_gettop(L);
    lua_pushvalue(L, 2);
    lua_rawget(L, fields);
    return MBColumn_Push(L, line->index, fields);
}

int PackedAccess::GetCell(lua_State* L) {
    lua_settop(L, 2);
    return MBColumn_Push(L, Get<int>(1), kNoFieldsTable);
}

} // namespace peldram
