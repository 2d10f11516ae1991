// The composite formatter behind the log and the scripts' format functions: "{index[,alignment][:format]}", with
// doubled braces for literal ones.
//
// Numbers take the formats D, X, F, N, P, E, G and R with an optional precision, or a pattern of 0, #, "," and ".".
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace peldram {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value to format. It borrows text, so it must not outlive the call that it is made for.
struct FormatArg {
    using Value = std::variant<std::string_view, bool, char, std::int32_t, std::int64_t, std::uint64_t, float, double>;

    FormatArg() = default;
    FormatArg(const char* text) : value(std::string_view(text ? text : "")) {}
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const std::optional<std::string>& text) : value(text ? std::string_view(*text) : std::string_view()) {}

    template <class T, std::enable_if_t<std::is_arithmetic_v<T>, int> = 0>
    FormatArg(T number) {
        if constexpr (std::floating_point<T> || std::same_as<T, bool> || std::same_as<T, char>)
            value = number;
        else if constexpr (std::is_unsigned_v<T>)
            value = static_cast<std::uint64_t>(number);
        else if constexpr (sizeof(T) <= sizeof(std::int32_t))
            value = static_cast<std::int32_t>(number);
        else
            value = static_cast<std::int64_t>(number);
    }

    Value value;
};

// Throws FormatError for a malformed pattern or an index without an argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

// One value under one format part; with none, the shortest text that reads back as the same value.
std::string FormatValue(const FormatArg& arg, std::string_view format = {});

} // namespace peldram
