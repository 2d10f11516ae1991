// The blocks that a script table is made of. A table is stored by column: numbers at the least width that holds them,
// and a column that is mostly empty as its few values with their row numbers.
//
// Each block lives in a userdata, with its values directly behind the header. Scripts can pass any userdata anywhere,
// so a header begins with a tag that says what it is. The tags are odd, which no pointer in a foreign userdata is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace peldram {

// The values of the kinds from String on are script values, kept in the block's environment table.
enum class DataType : std::uint8_t {
    None,
    Int1,
    Int2,
    Int4,
    Single,
    Table,
    Field,
    String,
    ArrayInt,
    ArrayFloat,
    ArrayString
};

// Numbers on their way into a block: whole numbers, or the bit patterns of floats.
using Words = std::span<const std::int32_t>;

DataType NarrowestInt(Words words);

struct MBColumn {
    static constexpr std::uint32_t kTag = 0xC01D'A7A1;

    std::uint32_t tag = kTag;
    // 0: a value for every row. 1, 2, 3: only the stored rows, whose numbers come first and take 1, 2 or 4 bytes.
    std::uint8_t index = 0;
    DataType value = DataType::None;
    std::int32_t count = 0;

    // The header for one word per row, of which 0 means "nothing here". Sparse when under a quarter are stored.
    static MBColumn For(DataType value, Words rows);
    // Writes what follows the header, given the same words and a block of Size() bytes.
    void Fill(Words rows);

    std::size_t Size() const;
    bool IsSparse() const { return index != 0; }
    bool IsNumeric() const { return value >= DataType::Int1 && value <= DataType::Single; }

    // These two give a position among the values, or -1.
    int FindRow(int row) const;
    int FindId(int id) const;
    // The first position behind that of `id` with a greater id, or -1; 0 starts at the top. Since the ids that this
    // leads to only grow, a walk ends whatever the column holds.
    int NextId(int id) const;

    double NumberAt(int position) const;
};

struct MBArray {
    static constexpr std::uint32_t kTag = 0xA44A'7A73;

    std::uint32_t tag = kTag;
    DataType type = DataType::None;
    std::int32_t count = 0;

    void Fill(Words elements);
    std::size_t Size() const;
    double NumberAt(int position) const;
};

// A row. Its metatable is the table's fields table.
struct MBLuaLine {
    static constexpr std::uint32_t kTag = 0x91E5'7A75;

    std::uint32_t tag = kTag;
    std::int32_t index = 0;

    std::size_t Size() const { return sizeof *this; }
};

// One row of the columns that share a name. Its environment is the fields table.
struct MBArrayMulti {
    static constexpr std::uint32_t kTag = 0xB171'7A77;

    std::uint32_t tag = kTag;
    std::int32_t index = 0;
    // The key of the list of member positions in the fields table. Not a pointer: scripts can drop that list.
    std::int32_t column = 0;

    std::size_t Size() const { return sizeof *this; }
};

} // namespace peldram
