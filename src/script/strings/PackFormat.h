// Binary records for string.pack and string.unpack: one format letter per field, little-endian, without padding.
//
//   B b  H h  I i   1, 2 and 4 bytes; the capital is unsigned
//   L l             8 bytes, read back unsigned
//   cN              N bytes of a string, cut or filled with zeros
//   z               a string and a zero byte
//   d f             a double or a float; for unpacking only
#pragma once

#include "script/strings/ScriptValues.h"

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace peldram {

class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kMaxPackedSize = 64000;

// A whole number that does not fit its field keeps its low bits.
std::string PackRecord(std::string_view format, ScriptValues& values);

// Strings are views into `data`. Bytes behind the last field are ignored.
using UnpackedValue = std::variant<double, std::uint64_t, std::string_view>;
std::vector<UnpackedValue> UnpackRecord(std::string_view format, std::string_view data);

} // namespace peldram
