/*
 * Turns one 32-bit word per row or element into a packed block and answers lookups in it. For a
 * column, For picks dense or sparse storage, Size tells how much memory the block needs, and Fill
 * writes row numbers and values behind the header. A read takes two steps: FindRow, FindId or
 * NextId turns a row or id into a position, and NumberAt gets the value there. Fill and the
 * readers both locate a column's values through ValuesOffset, so they must agree on it.
 */
#include "tables/packed/PackedLayout.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace peldram {
namespace {

static_assert(std::endian::native == std::endian::little, "a word is narrowed by keeping its first bytes");

// Script values have width 0, so Fill writes only row numbers for them and Size leaves no room for
// values.
std::size_t ValueWidth(DataType type) {
    switch (type) {
    case DataType::Int1:
        return 1;
    case DataType::Int2:
        return 2;
    case DataType::Int4:
    case DataType::Single:
        return 4;
    default:
        return 0;
    }
}

std::size_t RowNumberWidth(const MBColumn& column) {
    return column.index == 3 ? 4 : column.index;
}

std::size_t MBColumn_RoundSize(std::size_t dataSize, std::int32_t dataCount) {
    return (dataSize * static_cast<std::uint32_t>(dataCount) + 3) / 4 * 4;
}

// Row numbers are padded to a multiple of 4 bytes. Five one-byte row numbers take 8 bytes, so the
// values begin 8 bytes behind the header; a dense column has no row numbers, and its values follow
// the header directly.
std::size_t ValuesOffset(const MBColumn& column) {
    return sizeof column + MBColumn_RoundSize(RowNumberWidth(column), column.count);
}

const char* Bytes(const void* block) {
    return static_cast<const char*>(block);
}

template <class T>
T Read(const char* values, int position) {
    T value;
    std::memcpy(&value, values + sizeof value * position, sizeof value);
    return value;
}

double ReadNumber(DataType type, const char* values, int position) {
    switch (type) {
    case DataType::Int1:
        return Read<std::int8_t>(values, position);
    case DataType::Int2:
        return Read<std::int16_t>(values, position);
    case DataType::Int4:
        return Read<std::int32_t>(values, position);
    case DataType::Single:
        return Read<float>(values, position);
    default:
        return 0;
    }
}

char* Write(char* out, std::int32_t word, std::size_t width) {
    std::memcpy(out, &word, width);
    return out + width;
}

// Needs the values in ascending order. Among duplicates it gives the position of any one, not
// necessarily the first.
template <class T>
int BinaryFind(const char* values, int count, int wanted) {
    for (int low = 0, high = count - 1; low <= high;) {
        const int middle = low + (high - low) / 2;
        const int found = Read<T>(values, middle);
        if (found == wanted)
            return middle;
        if (found < wanted)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

} // namespace

DataType NarrowestInt(Words words) {
    DataType type = DataType::Int1;
    for (const std::int32_t word : words) {
        if (!std::in_range<std::int16_t>(word))
            return DataType::Int4;
        // There is no early return here, since a later word may still need four bytes: 5, 200,
        // 70000 ends as Int4.
        if (!std::in_range<std::int8_t>(word))
            type = DataType::Int2;
    }
    return type;
}

MBColumn MBColumn::For(DataType value, Words rows) {
    std::size_t stored = 0;
    std::size_t lastStored = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row] != 0) {
            ++stored;
            lastStored = row;
        }
    }
    // Of 100 rows, 25 stored ones still make a dense column and 24 a sparse one. No rows at all
    // make a dense column with count 0.
    if (4 * stored >= rows.size())
        return {.value = value, .count = static_cast<std::int32_t>(rows.size())};
    // The last stored row is the greatest number to be written, so it alone sets the width: 255
    // fits one byte, 256 takes two.
    const std::uint8_t widthCode = lastStored <= UINT8_MAX ? 1 : lastStored <= UINT16_MAX ? 2 : 3;
    return {.index = widthCode, .value = value, .count = static_cast<std::int32_t>(stored)};
}

void MBColumn::Fill(Words rows) {
    char* rowNumbers = reinterpret_cast<char*>(this + 1);
    char* values = reinterpret_cast<char*>(this) + ValuesOffset(*this);
    const std::size_t valueWidth = ValueWidth(value);
    // Going up by row leaves the row numbers sorted, which the binary search in FindRow relies on.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (IsSparse()) {
            if (rows[row] == 0)
                continue;
            rowNumbers = Write(rowNumbers, static_cast<std::int32_t>(row), RowNumberWidth(*this));
        }
        values = Write(values, rows[row], valueWidth);
    }
}

std::size_t MBColumn::Size() const {
    return ValuesOffset(*this) + MBColumn_RoundSize(ValueWidth(value), count);
}

int MBColumn::FindRow(int row) const {
    // Row numbers are read as unsigned; as a signed byte, row 200 would come back as -56.
    switch (index) {
    case 0:
        return row >= 0 && row < count ? row : -1;
    case 1:
        return BinaryFind<std::uint8_t>(Bytes(this + 1), count, row);
    case 2:
        return BinaryFind<std::uint16_t>(Bytes(this + 1), count, row);
    default:
        return BinaryFind<std::int32_t>(Bytes(this + 1), count, row);
    }
}

int MBColumn::FindId(int id) const {
    const char* values = Bytes(this) + ValuesOffset(*this);
    switch (value) {
    case DataType::Int1:
        return BinaryFind<std::int8_t>(values, count, id);
    case DataType::Int2:
        return BinaryFind<std::int16_t>(values, count, id);
    case DataType::Int4:
        return BinaryFind<std::int32_t>(values, count, id);
    default:
        return -1;
    }
}

int MBColumn::NextId(int id) const {
    int position = id == 0 ? 0 : FindId(id);
    if (position < 0)
        return -1;
    // Steps over the id itself and its duplicates. In 3, 5, 5, 9 the id 5 is found at position 1
    // and the result is 3; behind 9 there is nothing, which gives -1. A start with 0 also passes
    // over leading ids of 0 and below.
    while (position < count && NumberAt(position) <= id)
        ++position;
    return position < count ? position : -1;
}

// The position is not checked here: it must lie between 0 and count - 1.
double MBColumn::NumberAt(int position) const {
    return ReadNumber(value, Bytes(this) + ValuesOffset(*this), position);
}

void MBArray::Fill(Words elements) {
    char* values = reinterpret_cast<char*>(this + 1);
    for (const std::int32_t element : elements)
        values = Write(values, element, ValueWidth(type));
}

std::size_t MBArray::Size() const {
    return sizeof *this + ValueWidth(type) * static_cast<std::uint32_t>(count);
}

double MBArray::NumberAt(int position) const {
    return ReadNumber(type, Bytes(this + 1), position);
}

} // namespace peldram
