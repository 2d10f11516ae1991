// The cipher of cache files and server messages. It slides a window of two nibbles along the data and substitutes each
// window through a table. It keeps casual readers out and no one else.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace peldram {

// Two entries per byte, the high four bits first.
using Nibbles = std::vector<std::uint8_t>;

struct NibbleForm {
    static std::array<std::uint8_t, 2> bit8to4(std::uint8_t n);
    static std::uint8_t bit4to8(std::uint8_t n1, std::uint8_t n2);
    static Nibbles bit8_to_bit4array(std::string_view dat);
    static std::string bit4_to_bit8array(const Nibbles& dat);
    // Throws when rst is too short.
    static void bit4_to_bit8array(const Nibbles& dat, std::span<char> rst);
};

// Empty data is left as it is; an empty key throws std::invalid_argument.
struct NibbleCipher {
    using Table = std::array<std::uint8_t, 256>;

    // The same seed gives the same tables on every machine.
    static NibbleCipher FromSeed(std::uint32_t seed);

    void EncodePass(Nibbles& dat, const Nibbles& key) const;
    void DecodePass(Nibbles& dat, const Nibbles& key) const;

    void Encode(std::span<char> dat, std::string_view key, int passes) const;
    void Decode(std::span<char> dat, std::string_view key, int passes) const;

    // The key for the next message. Both ends can compute it, since it depends only on what was sent.
    std::string NextKey(std::string_view key, std::span<const char> enciphered) const;

    // A permutation of the byte values, and its inverse.
    Table m_e{};
    Table m_d{};
};

} // namespace peldram
