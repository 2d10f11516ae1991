#include "support/Tone.h"

#include "core/Numbers.h"

namespace peldram {
namespace {

constexpr int kSampleRate = 44100;

std::string Bytes(std::size_t number, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(number >> (8 * i));
    return bytes;
}

std::string Chunk(const std::string& tag, const std::string& content) {
    return tag + Bytes(content.size(), 4) + content + std::string(content.size() % 2, 0);
}

} // namespace

std::string ToneWav(float seconds) {
    const std::string format =
        Bytes(1, 2) + Bytes(1, 2) + Bytes(kSampleRate, 4) + Bytes(kSampleRate * 2, 4) + Bytes(2, 2) + Bytes(16, 2);
    std::string samples;
    for (int left = RoundToInt(seconds * kSampleRate); left > 0; --left)
        samples += Bytes(kToneLevel, 2);
    // Readers have to step over chunks that they don't know, and over the padding of an odd one.
    return Chunk("RIFF", "WAVE" + Chunk("note", "odd") + Chunk("fmt ", format) + Chunk("data", samples));
}

} // namespace peldram
