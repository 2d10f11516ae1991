// Checked access to parts of a byte buffer, and the little-endian fields that frames and messages are made of. A range
// that does not lie inside its buffer throws std::out_of_range.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace peldram {

inline std::string_view CheckedRange(std::string_view bytes, std::int64_t index, std::int64_t count) {
    if (index < 0 || count < 0 || index > std::ssize(bytes) || count > std::ssize(bytes) - index)
        throw std::out_of_range("the byte range lies outside its buffer");
    return bytes.substr(index, count);
}

inline std::span<char> WritableRange(std::string& bytes, std::int64_t index, std::int64_t count) {
    const std::size_t size = CheckedRange(bytes, index, count).size();
    return {bytes.data() + index, size};
}

template <std::integral T>
void WriteLittleEndian(std::string& bytes, std::int64_t index, T value) {
    std::uint64_t rest = static_cast<std::make_unsigned_t<T>>(value);
    for (char& byte : WritableRange(bytes, index, sizeof(T))) {
        byte = static_cast<char>(rest);
        rest >>= 8;
    }
}

template <std::integral T>
T ReadLittleEndian(std::string_view bytes, std::int64_t index) {
    const std::string_view field = CheckedRange(bytes, index, sizeof(T));
    std::uint64_t value = 0;
    for (auto byte = field.rbegin(); byte != field.rend(); ++byte)
        value = value << 8 | static_cast<std::uint8_t>(*byte);
    return static_cast<T>(value);
}

} // namespace peldram
