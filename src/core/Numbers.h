// Casts, wrapping arithmetic and parsing that are defined for every input and never depend on the locale.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace peldram {

// Toward zero, saturating; NaN gives 0.
template <std::integral To = std::int32_t, std::floating_point From>
constexpr To Truncate(From value) {
    using Limits = std::numeric_limits<To>;
    if (value != value)
        return 0;
    if (value <= static_cast<From>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<From>(Limits::max()))
        return Limits::max();
    return static_cast<To>(value);
}

// Half to even.
template <std::floating_point T>
T Round(T value) {
    return std::nearbyint(value);
}

template <std::floating_point T>
std::int32_t RoundToInt(T value) {
    return Truncate(Round(value));
}

template <std::floating_point T>
std::int32_t FloorToInt(T value) {
    return Truncate(std::floor(value));
}

template <std::floating_point T>
std::int32_t CeilToInt(T value) {
    return Truncate(std::ceil(value));
}

constexpr std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrappingSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// The whole text as a decimal number, with an optional sign and surrounding white space. Nothing when it is no number
// or does not fit. T is a 32- or 64-bit integer, float or double.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

} // namespace peldram
