// Makes players' random display names. Without a name table every name is empty; when the table lacks a row that a name
// needs, the call throws.
#pragma once

#include <string>

namespace peldram {

struct TidyAutoNamed {
    // "First.Family", from row 0 (boys) or 1 (girls) and row 2.
    static std::string Get1(bool isBoy);

    // A leading part from row 0 and one or two further parts, from rows 1 to 3 (boys) or 4 to 6 (girls).
    static std::string Get(bool isBoy);

    static bool IsNull();
};

} // namespace peldram
