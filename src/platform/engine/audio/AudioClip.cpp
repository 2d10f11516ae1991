/*
 * Wraps a WAV file's bytes as a clip and works out its length from the file's own headers.
 * Create() measures first, which also rejects unsuitable files, and then stores the bytes
 * unchanged.
 */
#include "platform/engine/audio/AudioClip.h"

#include "platform/engine/objects/Fields.h"

#include <stdexcept>

namespace peldram {
namespace {

constexpr std::uint32_t kIntegerSamples = 1, kFloatSamples = 3, kExtensible = 0xFFFE;

// Little-endian, as WAV files are: the bytes 44 AC 00 00 give 44100. The caller makes sure that
// the bytes are there, and size is at most 4.
std::uint32_t ReadNumber(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < size; ++i)
        number |= std::uint32_t{static_cast<std::uint8_t>(bytes[offset + i])} << (8 * i);
    return number;
}

// The content of the first chunk with that tag, as far as the file holds it.
std::optional<std::string_view> FindChunk(std::string_view chunks, std::string_view tag) {
    while (chunks.size() >= 8) {
        const std::size_t size = ReadNumber(chunks, 4, 4);
        if (chunks.starts_with(tag))
            return chunks.substr(8, size);
        // A chunk of odd size is followed by a padding byte, so one of 5 bytes takes 8 + 5 + 1 =
        // 14. The minimum keeps a size beyond the file's end from overrunning the view.
        chunks.remove_prefix(std::min(chunks.size(), 8 + size + size % 2));
    }
    return std::nullopt;
}

// Measured here and not by the sound device, because a clip has its length without one.
float MeasureWav(std::string_view file) {
    if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE")
        throw std::invalid_argument("not a WAV file");
    const auto format = FindChunk(file.substr(12), "fmt "), data = FindChunk(file.substr(12), "data");
    if (!format || format->size() < 16 || !data)
        throw std::invalid_argument("the WAV file is incomplete");

    const std::uint32_t encoding = ReadNumber(*format, 0, 2);
    const std::uint32_t sampleRate = ReadNumber(*format, 4, 4), frameSize = ReadNumber(*format, 12, 2);
    const bool isPlain = encoding == kIntegerSamples || encoding == kFloatSamples || encoding == kExtensible;
    if (!isPlain || sampleRate == 0 || frameSize == 0)
        throw std::invalid_argument("the WAV file does not hold uncompressed samples");
    // The integer division drops an incomplete last frame. At 44100 Hz with 4-byte frames, 176400
    // bytes last 1 second.
    return static_cast<float>(static_cast<double>(data->size() / frameSize) / sampleRate);
}

} // namespace

const Type& AudioClip::StaticType() {
    static const Type type = Describe<AudioClip, Asset>("CorvaneEngine.AudioClip").Build();
    return type;
}

Handle<AudioClip> AudioClip::Create(std::string wavFile) {
    // Before the clip is created, so that a bad file leaves none behind, and before the move
    // empties the string.
    const float length = MeasureWav(wavFile);
    const Handle<AudioClip> clip = peldram::Create<AudioClip>();
    clip->mFile = std::move(wavFile);
    clip->mLength = length;
    return clip;
}

} // namespace peldram
