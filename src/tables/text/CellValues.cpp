/*
 * Reads numbers from cell text. ParseDecimal strips a sign and passes the digits down through
 * ParseUInt to ParseUlong, and ParseInt falls back on ParseDecimal when the cell is no
 * four-character code.
 */
#include "tables/text/CellValues.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "core/UTF8.h"

#include <locale.h>
#include <wctype.h>

namespace peldram::Excel {
namespace {

bool IsLetter(char16_t unit) {
    if (unit < 0x80) {
        const char lower = ToLower(static_cast<char>(unit));
        return lower >= 'a' && lower <= 'z';
    }
    // Asked for by name, so the answer does not depend on the user's locale.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode && iswalpha_l(unit, unicode);
}

} // namespace

std::uint64_t ParseUlong(std::string_view cell) {
    std::uint64_t value = 0;
    for (const char c : cell) {
        if (!IsDigit(c))
            break;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

std::uint32_t ParseUInt(std::string_view cell) {
    return static_cast<std::uint32_t>(ParseUlong(cell));
}

std::int32_t ParseDecimal(std::string_view cell) {
    const bool negative = cell.starts_with('-');
    const std::uint32_t magnitude = ParseUInt(cell.substr(negative || cell.starts_with('+') ? 1 : 0));
    // Negating the unsigned value lets "-2147483648" through without signed overflow; "4294967295"
    // wraps to -1.
    return static_cast<std::int32_t>(negative ? 0 - magnitude : magnitude);
}

std::int32_t ParseInt(std::string_view cell) {
    // Four UTF-16 units take at least four bytes of UTF-8, so shorter cells, and those that start
    // with a digit, skip the conversion.
    if (cell.size() >= 4 && !IsDigit(cell.front())) {
        const std::u16string units = ToUtf16(cell);
        if (units.size() == 4 && IsLetter(units[0]))
            return CV_FOURCC(units[0], units[1], units[2], units[3]);
    }
    return ParseDecimal(cell);
}

float ParseFloatFull(std::string_view cell) {
    return ParseNumber<float>(cell).value_or(0);
}

} // namespace peldram::Excel
