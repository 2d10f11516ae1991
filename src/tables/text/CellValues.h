// How the text of a cell becomes a number. Reading never fails: it stops at the first character that does not belong,
// and whole numbers wrap.
#pragma once

#include <cstdint>
#include <string_view>

namespace peldram::Excel {

constexpr char kArraySeparator = '#';

// Digits only.
std::uint64_t ParseUlong(std::string_view cell);
std::uint32_t ParseUInt(std::string_view cell);

// An optional sign, then digits. This is what an "int" is to the scripts.
std::int32_t ParseDecimal(std::string_view cell);

// What an "int" is to the host: four characters that begin with a letter are a four-character code, and anything else
// is decimal.
std::int32_t ParseInt(std::string_view cell);

// The whole cell, or 0.
float ParseFloatFull(std::string_view cell);

constexpr std::int32_t CV_FOURCC(std::uint32_t c1, std::uint32_t c2, std::uint32_t c3, std::uint32_t c4) {
    return static_cast<std::int32_t>(c1 << 24 | c2 << 16 | c3 << 8 | c4);
}

} // namespace peldram::Excel
