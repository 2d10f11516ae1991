// A sound that can be played: the content of a WAV file with uncompressed samples.
#pragma once

#include "platform/engine/objects/Object.h"

#include <string>

namespace peldram {

class AudioClip final : public Asset {
public:
    PELDRAM_TYPE

    // Throws std::invalid_argument when the bytes are not such a file.
    static Handle<AudioClip> Create(std::string wavFile);

    // In seconds.
    float Length() const { return mLength; }
    const std::string& File() const { return mFile; }

private:
    std::string mFile;
    float mLength = 0;
};

} // namespace peldram
