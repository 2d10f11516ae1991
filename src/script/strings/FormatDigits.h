// The counts, widths and indexes inside a format string.
#pragma once

#include "core/Text.h"

#include <algorithm>
#include <cstdint>

namespace peldram {

// Takes the leading digits off `format`; none read as 0. The value stops growing far above any size that a format may
// use, and with room left to add a stack position to it.
inline std::size_t TakeDigits(std::string_view& format) {
    constexpr std::uint64_t kCeiling = 1'000'000'000;
    std::uint64_t value = 0;
    for (; !format.empty() && IsDigit(format.front()); format.remove_prefix(1))
        value = std::min(value * 10 + static_cast<unsigned>(format.front() - '0'), kCeiling);
    return static_cast<std::size_t>(value);
}

} // namespace peldram
