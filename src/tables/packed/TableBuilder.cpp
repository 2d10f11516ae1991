/*
 * Builds a script table on the Lua stack, column by column and then row by row. For a field that
 * is not ignored, AddField has PushColumn leave a column on top of the stack, then files it in the
 * fields table under its position and, unless it belongs to a multi-array, under its name. Once
 * all fields are in, AddMultiArray adds the shared names, and each row gets a block whose
 * metatable is the fields table. The column methods share cacheInt as scratch space, so one column
 * must be finished before the next begins.
 */
#include "tables/packed/TableBuilder.h"

#include "core/Log.h"
#include "platform/binding/LuaState.h"
#include "tables/packed/LuaBlocks.h"
#include "tables/text/CellValues.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace peldram {
namespace {

void PushString(lua_State* L, std::string_view cell) {
    if (cell.find('\\') == cell.npos)
        PushText(L, cell);
    else
        PushText(L, Excel::Parser::MakeNewline(cell));
}

// The bits of the float that Lua would read the cell as. Plain decimals, which most cells are, need no script string.
std::int32_t ParseFloat(lua_State* L, std::string_view cell) {
    double value = 0;
    const char* end = cell.data() + cell.size();
    const auto plain = std::from_chars(cell.data(), end, value);
    // from_chars rejects or stops early at forms that Lua accepts, such as a leading plus, blanks
    // or hex, so a cell it has not read to the end goes to Lua. An empty cell skips that and stays
    // 0.
    if (!cell.empty() && (plain.ec != std::errc() || plain.ptr != end)) {
        PushText(L, cell);
        value = lua_tonumber(L, -1);
        lua_pop(L, 1);
    }
    return std::bit_cast<std::int32_t>(static_cast<float>(value));
}

// Unlike the host's readers, this takes a final separator as the end of the last element, not the start of another.
template <class Visit>
void ForEachElement(std::string_view cell, Visit visit) {
    while (!cell.empty()) {
        const std::string_view element = cell.substr(0, cell.find(Excel::kArraySeparator));
        visit(element);
        // The last element may have no separator behind it, so the step is capped at what is left.
        // "1#2#" gives 1 and 2, while "1##2" has an empty element in the middle.
        cell.remove_prefix(std::min(element.size() + 1, cell.size()));
    }
}

void PushNumbers(lua_State* L, DataType type, Words rows) {
    PushBlock(L, MBColumn::For(type, rows)).Fill(rows);
}

} // namespace

// Keeps references to the table's fields and rows, so the table must outlive the builder.
// arrayCaches has to count from the bottom of the stack, since Build pushes more on top.
TableBuilder::TableBuilder(lua_State* L, const LuaToMB::RawTable& table, int arrayCaches)
    : L(L),
      mFields(table.Fields()),
      mRows(table.Rows()),
      mRowCount(static_cast<int>(mRows.Count())),
      mArrayCaches(arrayCaches),
      cacheInt(mRows.Count()) {}

bool TableBuilder::Build() {
    luaL_checkstack(L, LUA_MINSTACK, "building a table");
    int lastKey = static_cast<int>(mFields.size());
    lua_createtable(L, lastKey, lastKey);
    mFieldsTable = lua_gettop(L);
    // Made before the columns because the id column takes it as its environment; the rows go in at
    // the end.
    lua_createtable(L, mRowCount, 0);
    mLinesTable = lua_gettop(L);

    for (std::size_t fi = 0; fi < mFields.size(); ++fi) {
        if (!AddField(fi))
            return false;
    }
    // The member lists are complete only now. Their keys follow the fields: with 5 fields, the
    // first list gets key 6.
    for (const MultiArray& multi : fieldMulti)
        AddMultiArray(multi, ++lastKey);
    for (int row = 0; row < mRowCount; ++row) {
        PushBlock(L, MBLuaLine{.index = row});
        lua_pushvalue(L, mFieldsTable);
        lua_setmetatable(L, -2);
        lua_rawseti(L, mLinesTable, row + 1);
    }
    lua_pushinteger(L, mRowCount);
    return true;
}

bool TableBuilder::AddField(std::size_t fi) {
    const RawField& field = mFields[fi];
    const int position = static_cast<int>(fi) + 1;
    // The 0 keeps an ignored field's place, so later fields stay at their own positions. This test
    // comes first, so such a field needs no name.
    if (field.ignore) {
        lua_pushinteger(L, 0);
    } else if (!field.name) {
        FWDebugUtil::LogError("bad field name : field {0} has none", position);
        return false;
    } else if (!PushColumn(fi)) {
        FWDebugUtil::LogError("bad field type : {0}.type={1}", field.name, field.type);
        return false;
    } else if (field.index <= 0) {
        PushText(L, *field.name);
        // The copy goes under the name; the original stays on the stack to be stored by position
        // below.
        lua_pushvalue(L, -2);
        lua_rawset(L, mFieldsTable);
    } else if (!AddMember(field, position)) {
        FWDebugUtil::LogError("bad field index : {0}.index={1}", field.name, field.index);
        return false;
    }
    lua_rawseti(L, mFieldsTable, position);
    return true;
}

bool TableBuilder::PushColumn(std::size_t fi) {
    const std::string& type = mFields[fi].type;
    if (type == "int")
        Column_Int(fi);
    else if (type == "float")
        Column_Float(fi);
    else if (type == "string")
        PushValueColumn(fi, DataType::String, [this](std::string_view cell) { PushString(L, cell); });
    else if (type == "int[]")
        Column_Array(fi, DataType::ArrayInt);
    else if (type == "float[]")
        Column_Array(fi, DataType::ArrayFloat);
    else if (type == "string[]")
        Column_Array(fi, DataType::ArrayString);
    else
        return false;
    return true;
}

bool TableBuilder::AddMember(const RawField& field, int position) {
    auto multi = std::find_if(fieldMulti.begin(), fieldMulti.end(),
                              [&](const MultiArray& known) { return known.name == field.name; });
    if (multi == fieldMulti.end())
        multi = fieldMulti.insert(multi, {*field.name});
    multi->positions.push_back(position);
    // Members must be described in order from 1. A second member with index 3 fails, as the list
    // then holds 2.
    return field.index == std::ssize(multi->positions);
}

void TableBuilder::AddMultiArray(const MultiArray& multi, int key) {
    // Positions start at 1, so none is the 0 that means empty, and the list comes out dense with
    // member 1 at place 0.
    PushNumbers(L, DataType::Int4, multi.positions);
    lua_rawseti(L, mFieldsTable, key);

    PushText(L, multi.name);
    lua_createtable(L, mRowCount, 0);
    for (int row = 0; row < mRowCount; ++row) {
        PushBlock(L, MBArrayMulti{.index = row, .column = key});
        lua_pushvalue(L, mFieldsTable);
        lua_setfenv(L, -2);
        LuaToMB::Push(L, LuaToMB::Shared::MBArrayMultiMeta);
        lua_setmetatable(L, -2);
        lua_rawseti(L, -2, row + 1);
    }
    lua_rawset(L, mFieldsTable);
}

void TableBuilder::Column_Int(std::size_t fi) {
    for (int row = 0; row < mRowCount; ++row)
        cacheInt[row] = Excel::ParseDecimal(mRows[row].GetText(fi));
    PushNumbers(L, NarrowestInt(cacheInt), cacheInt);
    if (mFields[fi].name == "id") {
        lua_pushvalue(L, mLinesTable);
        lua_setfenv(L, -2);
        LuaToMB::Push(L, LuaToMB::Shared::IdColumnMeta);
        lua_setmetatable(L, -2);
    }
}

void TableBuilder::Column_Float(std::size_t fi) {
    for (int row = 0; row < mRowCount; ++row)
        cacheInt[row] = ParseFloat(L, mRows[row].GetText(fi));
    PushNumbers(L, DataType::Single, cacheInt);
}

void TableBuilder::Column_Array(std::size_t fi, DataType type) {
    // Each array type has its own cache, since the same text makes different arrays as int[] and
    // as string[]. The cache lies below the column on the stack and is taken out from under it at
    // the end.
    lua_rawgeti(L, mArrayCaches, static_cast<int>(type));
    const int cache = lua_gettop(L);
    PushValueColumn(fi, type, [&](std::string_view cell) { MakeArray(type, cache, cell); });
    lua_remove(L, cache);
}

// A column of script values: a plain table, or when sparse a block of row numbers with that table as its environment.
template <class PushValue>
void TableBuilder::PushValueColumn(std::size_t fi, DataType type, PushValue pushValue) {
    // The words are only flags here, 1 for a cell with text. For counts them, and Fill turns them
    // into row numbers.
    for (int row = 0; row < mRowCount; ++row)
        cacheInt[row] = !mRows[row].GetText(fi).empty();
    const MBColumn header = MBColumn::For(type, cacheInt);
    if (header.IsSparse())
        PushBlock(L, header).Fill(cacheInt);

    lua_createtable(L, header.count, 0);
    // When sparse, key moves only with stored rows and so matches the block's positions plus one:
    // if just rows 4 and 900 of 1000 have text, their values get keys 1 and 2. When dense, empty
    // cells take a default, so key stays row + 1.
    for (int row = 0, key = 0; row < mRowCount; ++row) {
        if (cacheInt[row])
            pushValue(mRows[row].GetText(fi));
        else if (header.IsSparse())
            continue;
        else
            LuaToMB::PushDefault(L, type);
        lua_rawseti(L, -2, ++key);
    }
    if (header.IsSparse())
        lua_setfenv(L, -2);
}

// Leaves the cell's array on the stack, new or shared. The text itself is the key, so "1#2" and
// "1#2#" get separate arrays with equal elements.
void TableBuilder::MakeArray(DataType type, int cache, std::string_view cell) {
    PushText(L, cell);
    lua_rawget(L, cache);
    if (!lua_isnil(L, -1))
        return;
    lua_pop(L, 1);
    PushNewArray(type, cell);
    PushText(L, cell);
    lua_pushvalue(L, -2);
    lua_rawset(L, cache);
}

void TableBuilder::PushNewArray(DataType type, std::string_view cell) {
    if (type == DataType::ArrayString) {
        lua_createtable(L, 1 + static_cast<int>(std::count(cell.begin(), cell.end(), Excel::kArraySeparator)), 0);
        int key = 0;
        ForEachElement(cell, [&](std::string_view element) {
            PushString(L, element);
            lua_rawseti(L, -2, ++key);
        });
        return;
    }
    const bool whole = type == DataType::ArrayInt;
    // cacheInt cannot serve here: it still holds the row flags of the column that this array goes
    // into.
    mElements.clear();
    ForEachElement(cell, [&](std::string_view element) {
        mElements.push_back(whole ? Excel::ParseDecimal(element) : ParseFloat(L, element));
    });
    LuaToMB::PushArray(L, whole ? NarrowestInt(mElements) : DataType::Single, mElements);
}

} // namespace peldram
