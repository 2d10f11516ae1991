#include "services/codecs/NibbleCipher.h"

#include <numeric>
#include <random>
#include <stdexcept>

namespace peldram {
namespace {

void RequireKey(const Nibbles& key) {
    if (key.size() < 2)
        throw std::invalid_argument("the cipher key is empty");
}

std::uint8_t KeyByte(const Nibbles& key, std::size_t step) {
    const std::size_t pair = step % (key.size() / 2);
    return NibbleForm::bit4to8(key[2 * pair], key[2 * pair + 1]);
}

// The last window wraps round to the first nibble.
std::uint8_t Window(const Nibbles& dat, std::size_t i) {
    return NibbleForm::bit4to8(dat[i], dat[(i + 1) % dat.size()]);
}

void SetWindow(Nibbles& dat, std::size_t i, std::uint8_t value) {
    const auto [high, low] = NibbleForm::bit8to4(value);
    dat[i] = high;
    dat[(i + 1) % dat.size()] = low;
}

template <class Pass>
void RunPasses(std::span<char> dat, std::string_view key, int passes, Pass pass) {
    Nibbles data = NibbleForm::bit8_to_bit4array({dat.data(), dat.size()});
    const Nibbles pairs = NibbleForm::bit8_to_bit4array(key);
    for (int i = 0; i < passes; ++i)
        pass(data, pairs);
    NibbleForm::bit4_to_bit8array(data, dat);
}

} // namespace

std::array<std::uint8_t, 2> NibbleForm::bit8to4(std::uint8_t n) {
    return {static_cast<std::uint8_t>(n >> 4), static_cast<std::uint8_t>(n & 15)};
}

std::uint8_t NibbleForm::bit4to8(std::uint8_t n1, std::uint8_t n2) {
    return static_cast<std::uint8_t>(n1 * 16 + n2);
}

Nibbles NibbleForm::bit8_to_bit4array(std::string_view dat) {
    Nibbles nibbles;
    nibbles.reserve(dat.size() * 2);
    for (const char byte : dat) {
        for (const std::uint8_t nibble : bit8to4(byte))
            nibbles.push_back(nibble);
    }
    return nibbles;
}

std::string NibbleForm::bit4_to_bit8array(const Nibbles& dat) {
    std::string bytes(dat.size() / 2, '\0');
    bit4_to_bit8array(dat, bytes);
    return bytes;
}

void NibbleForm::bit4_to_bit8array(const Nibbles& dat, std::span<char> rst) {
    if (rst.size() < dat.size() / 2)
        throw std::out_of_range("the nibbles do not fit their buffer");
    for (std::size_t i = 0; i < dat.size() / 2; ++i)
        rst[i] = static_cast<char>(bit4to8(dat[2 * i], dat[2 * i + 1]));
}

NibbleCipher NibbleCipher::FromSeed(std::uint32_t seed) {
    NibbleCipher cipher;
    std::iota(cipher.m_e.begin(), cipher.m_e.end(), 0);
    // The standard fixes this generator's output but not std::shuffle's, and stored files depend on the result.
    std::minstd_rand random(seed);
    for (std::size_t i = 255; i > 0; --i)
        std::swap(cipher.m_e[i], cipher.m_e[random() % (i + 1)]);
    for (int x = 0; x < 256; ++x)
        cipher.m_d[cipher.m_e[x]] = static_cast<std::uint8_t>(x);
    return cipher;
}

void NibbleCipher::EncodePass(Nibbles& dat, const Nibbles& key) const {
    RequireKey(key);
    for (std::size_t i = 0; i < dat.size(); ++i)
        SetWindow(dat, i, m_e[Window(dat, i) ^ KeyByte(key, i)]);
}

void NibbleCipher::DecodePass(Nibbles& dat, const Nibbles& key) const {
    RequireKey(key);
    for (std::size_t i = dat.size(); i-- > 0;)
        SetWindow(dat, i, m_d[Window(dat, i)] ^ KeyByte(key, i));
}

void NibbleCipher::Encode(std::span<char> dat, std::string_view key, int passes) const {
    RunPasses(dat, key, passes, [this](Nibbles& data, const Nibbles& pairs) { EncodePass(data, pairs); });
}

void NibbleCipher::Decode(std::span<char> dat, std::string_view key, int passes) const {
    RunPasses(dat, key, passes, [this](Nibbles& data, const Nibbles& pairs) { DecodePass(data, pairs); });
}

std::string NibbleCipher::NextKey(std::string_view key, std::span<const char> enciphered) const {
    std::string next(key);
    if (!enciphered.empty())
        Encode(next, {enciphered.data(), enciphered.size()}, 1);
    return next;
}

} // namespace peldram
