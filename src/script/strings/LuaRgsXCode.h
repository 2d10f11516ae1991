// Reads named constants from a text of "#define NAME value" lines and "enum { ... };" blocks, with comments as in C.
// A value is a sum of 32-bit numbers and earlier names.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace peldram {

class LuaRgsXCode {
public:
    using Values = std::map<std::string, double, std::less<>>;

    // An error is logged, then thrown as std::runtime_error with the same text.
    static Values Parse(std::string_view text);
};

} // namespace peldram
