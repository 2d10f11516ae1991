// Packs the rows of one table into the three values that scripts get: the fields table, the lines table and the row
// count. Nothing that it makes points into host memory.
#pragma once

#include "tables/packed/PackedLayout.h"
#include "tables/packed/RawTable.h"

namespace peldram {

class TableBuilder {
public:
    // `arrayCaches` is the stack position of a table in which equal array cells find each other.
    TableBuilder(lua_State* L, const LuaToMB::RawTable& table, int arrayCaches);

    // Pushes the three values. A bad description is logged and gives false, with leftovers on the stack.
    bool Build();

private:
    struct MultiArray {
        std::string_view name;
        // Where its members are in the fields table.
        std::vector<std::int32_t> positions;
    };

    bool AddField(std::size_t fi);
    bool PushColumn(std::size_t fi);
    bool AddMember(const RawField& field, int position);
    void AddMultiArray(const MultiArray& multi, int key);

    void Column_Int(std::size_t fi);
    void Column_Float(std::size_t fi);
    void Column_Array(std::size_t fi, DataType type);
    template <class PushValue>
    void PushValueColumn(std::size_t fi, DataType type, PushValue pushValue);

    void MakeArray(DataType type, int cache, std::string_view cell);
    void PushNewArray(DataType type, std::string_view cell);

    lua_State* L;
    const std::vector<RawField>& mFields;
    const Excel::RawRows& mRows;
    const int mRowCount;

    // Stack positions.
    const int mArrayCaches;
    int mFieldsTable = 0;
    int mLinesTable = 0;

    std::vector<MultiArray> fieldMulti;
    // One word per row of the column being built, and one per element of the array being built.
    std::vector<std::int32_t> cacheInt;
    std::vector<std::int32_t> mElements;
};

} // namespace peldram
