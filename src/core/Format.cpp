#include "core/Format.h"

#include "core/Numbers.h"
#include "core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace peldram {
namespace {

// Scripts supply patterns, so neither may ask for an unbounded amount of text.
constexpr int kMaxAlignment = 999'999;
constexpr std::size_t kMaxPrecisionDigits = 2;

[[noreturn]] void FailPattern(std::string_view pattern) {
    throw FormatError(fmt::format("bad format: {}", pattern));
}

std::string GroupThousands(std::string digits) {
    const std::size_t first = digits.starts_with('-') ? 1 : 0;
    for (std::size_t at = std::min(digits.find('.'), digits.size()); at > first + 3;)
        digits.insert(at -= 3, 1, ',');
    return digits;
}

template <class T>
std::string Fixed(T value, int decimals) {
    if constexpr (std::integral<T>) {
        return decimals > 0 ? fmt::format("{}.{:0{}}", value, 0, decimals) : fmt::to_string(value);
    } else {
        // A reader expects 2.5 to be shown as 3; fmt alone would round the tie to even.
        const double away = std::nextafter(static_cast<double>(value), static_cast<double>(value) * 2);
        const double scaled = std::ldexp(std::abs(static_cast<double>(value)), decimals);
        const bool tie = scaled - std::floor(scaled) == 0.5;
        return fmt::format("{:.{}f}", tie ? away : static_cast<double>(value), decimals);
    }
}

std::string Exponential(double value, int decimals, char letter) {
    std::string text = fmt::format("{:.{}e}", value, decimals);
    const std::size_t at = text.find('e');
    text[at] = letter;
    if (text.size() - at == 4)
        text.insert(at + 2, 1, '0');
    return text;
}

template <class T>
std::string General(T value, int precision) {
    return ToUpper(precision > 0 ? fmt::format("{:.{}g}", static_cast<double>(value), precision)
                                 : fmt::format("{}", value));
}

template <class T>
std::string Standard(T value, std::string_view format) {
    const char letter = format[0];
    const std::optional<int> precision = ParseNumber<int>(format.substr(1));
    if constexpr (std::integral<T>) {
        if (ToUpper(letter) == 'D')
            return fmt::format("{:0{}}", value, std::max(precision.value_or(1), 1) + (std::cmp_less(value, 0) ? 1 : 0));
        if (ToUpper(letter) == 'X') {
            const std::string digits =
                fmt::format("{:0{}x}", static_cast<std::make_unsigned_t<T>>(value), std::max(precision.value_or(1), 1));
            return letter == 'X' ? ToUpper(digits) : digits;
        }
    }
    switch (ToUpper(letter)) {
    case 'F':
        return Fixed(value, precision.value_or(2));
    case 'N':
        return GroupThousands(Fixed(value, precision.value_or(2)));
    case 'P':
        return GroupThousands(Fixed(static_cast<double>(value) * 100, precision.value_or(2))) + " %";
    case 'E':
        return Exponential(static_cast<double>(value), precision.value_or(6), letter);
    case 'G':
        return General(value, precision.value_or(0));
    case 'R':
        return General(value, 0);
    default:
        FailPattern(format);
    }
}

// A pattern such as "#,##0.0# kB": 0 is a digit that is always shown, # one that is shown when needed.
template <class T>
std::string Custom(T value, std::string_view format) {
    const std::size_t begin = format.find_first_of("0#.");
    if (begin == std::string_view::npos)
        return std::string(format);
    const std::string_view body = format.substr(begin, format.find_first_not_of("0#.,", begin) - begin);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));

    const int decimals = static_cast<int>(std::min<std::size_t>(fraction.size(), 99));
    const bool percent = format.find('%') != std::string_view::npos;
    std::string digits = percent ? Fixed(static_cast<double>(value) * 100, decimals) : Fixed(value, decimals);
    const bool negative = digits.starts_with('-') && digits.find_first_of("123456789") != std::string::npos;
    if (digits.starts_with('-'))
        digits.erase(0, 1);

    const std::size_t point = std::min(digits.find('.'), digits.size());
    std::string before = digits.substr(0, point);
    std::string after = digits.substr(std::min(point + 1, digits.size()));
    const std::size_t leastAfter = fraction.find_last_of('0') + 1;
    while (after.size() > leastAfter && after.ends_with('0'))
        after.pop_back();
    const auto leastBefore = static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '0'));
    if (before == "0")
        before.clear();
    before.insert(0, leastBefore - std::min(leastBefore, before.size()), '0');
    if (whole.find(',') != std::string_view::npos)
        before = GroupThousands(before);

    return fmt::format("{}{}{}{}{}{}", negative ? "-" : "", format.substr(0, begin), before, after.empty() ? "" : ".",
                       after, format.substr(begin + body.size()));
}

template <class T>
std::string FormatNumber(T value, std::string_view format) {
    if constexpr (std::floating_point<T>) {
        if (std::isnan(value))
            return "NaN";
        if (std::isinf(value))
            return value > 0 ? "Infinity" : "-Infinity";
    }
    if (format.empty())
        return General(value, 0);
    const bool standard = ToUpper(format[0]) != ToLower(format[0]) && format.size() <= 1 + kMaxPrecisionDigits &&
                          std::all_of(format.begin() + 1, format.end(), IsDigit);
    return standard ? Standard(value, format) : Custom(value, format);
}

// Alignment counts UTF-16 units, as script authors' other text lengths do.
std::size_t CountUnits(std::string_view text) {
    std::size_t units = 0;
    for (const unsigned char byte : text)
        units += ((byte & 0xC0) != 0x80) + (byte >= 0xF0);
    return units;
}

// `item` is what stands between the braces.
void AppendItem(std::string& out, std::string_view item, std::span<const FormatArg> args, std::string_view pattern) {
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view format = item.substr(std::min(head.size() + 1, item.size()));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseNumber<int>(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseNumber<int>(head.substr(comma + 1));
    if (!index || !IsDigit(head[0]) || std::cmp_greater_equal(*index, args.size()))
        FailPattern(pattern);
    if (!width || *width < -kMaxAlignment || *width > kMaxAlignment)
        FailPattern(pattern);

    const std::string text = FormatValue(args[*index], format);
    const auto room = static_cast<std::size_t>(std::abs(*width));
    const std::size_t padding = room > 0 ? room - std::min(room, CountUnits(text)) : 0;
    out.append(*width > 0 ? padding : 0, ' ').append(text).append(*width < 0 ? padding : 0, ' ');
}

} // namespace

std::string FormatValue(const FormatArg& arg, std::string_view format) {
    return std::visit(
        [format]<class T>(T value) -> std::string {
            if constexpr (std::same_as<T, std::string_view>)
                return std::string(value);
            else if constexpr (std::same_as<T, bool>)
                return value ? "True" : "False";
            else if constexpr (std::same_as<T, char>)
                return std::string(1, value);
            else
                return FormatNumber(value, format);
        },
        arg.value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    std::string_view rest = pattern;
    for (std::size_t at; (at = rest.find_first_of("{}")) != std::string_view::npos;) {
        const char brace = rest[at];
        out.append(rest.substr(0, at));
        rest.remove_prefix(at + 1);
        if (rest.starts_with(brace)) {
            out += brace;
            rest.remove_prefix(1);
            continue;
        }
        const std::size_t end = rest.find_first_of("{}");
        if (brace == '}' || end == std::string_view::npos || rest[end] != '}')
            FailPattern(pattern);
        AppendItem(out, rest.substr(0, end), args, pattern);
        rest.remove_prefix(end + 1);
    }
    return out.append(rest);
}

} // namespace peldram
