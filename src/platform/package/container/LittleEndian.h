// Reads and writes the little-endian fields of binary records. Reading past the end throws.
#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>

namespace peldram {

template <std::unsigned_integral T>
void AppendLittleEndian(std::string& bytes, T value) {
    // Shifting makes the result independent of the host's byte order: the 16-bit value 0x0102
    // becomes 02 01.
    for (std::size_t i = 0; i < sizeof value; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// Holds a view and a position in it, not the bytes, which must outlive the reader and everything
// that Take returns.
class LittleEndianReader {
public:
    explicit LittleEndianReader(std::string_view bytes) : mRest(bytes) {}

    std::string_view Take(std::size_t count) {
        // Checked before anything moves, so a failed read leaves the position as it was.
        if (count > mRest.size())
            throw std::runtime_error("a record is cut short");
        const std::string_view taken = mRest.substr(0, count);
        mRest.remove_prefix(count);
        return taken;
    }

    template <std::unsigned_integral T>
    T Read() {
        const std::string_view bytes = Take(sizeof(T));
        T value = 0;
        // Without the step through unsigned char, a byte of 0x80 or more could be sign-extended
        // and set all the higher bits.
        for (std::size_t i = 0; i < sizeof value; ++i)
            value |= static_cast<T>(static_cast<T>(static_cast<unsigned char>(bytes[i])) << (8 * i));
        return value;
    }

    std::string_view Rest() const { return mRest; }

private:
    std::string_view mRest;
};

} // namespace peldram
