/*
 * Converts UTF-8 to UTF-16, cuts there and converts back, so that positions and lengths count
 * units and not bytes.
 */
#include "script/strings/HostText.h"

#include "core/Format.h"
#include "core/UTF8.h"

namespace peldram {
namespace {

constexpr std::u16string_view kWhiteSpace = u"\t\n\v\f\r \x85\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
                                            u"\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000";

} // namespace

std::string SubstringOfUnits(std::string_view text, int start, std::optional<int> length) {
    const std::u16string units = ToUtf16(text);
    // The 64-bit sum cannot overflow, and a negative length makes the end fall before the start,
    // which throws.
    const std::int64_t end = length ? std::int64_t{start} + *length : std::ssize(units);
    if (start < 0 || end < start || end > std::ssize(units))
        throw std::out_of_range(Format("the units {0} to {1} are outside a text of {2}", start, end, units.size()));
    return ToUtf8(std::u16string_view(units).substr(start, end - start));
}

std::string TrimUnits(std::string_view text, std::string_view chars) {
    const std::u16string trimmed = chars.empty() ? std::u16string(kWhiteSpace) : ToUtf16(chars);
    std::u16string units = ToUtf16(text);
    // When every unit is to go, the search gives npos, and npos + 1 wraps to 0, which erases all.
    units.erase(units.find_last_not_of(trimmed) + 1);
    units.erase(0, units.find_first_not_of(trimmed));
    return ToUtf8(units);
}

} // namespace peldram
