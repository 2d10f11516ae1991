// The input is a sound file. It is refused, or it has a length that its size can account for.
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/objects/ObjectTable.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace peldram;
    ObjectTable objects;
    try {
        const float length = AudioClip::Create(std::string(data, data + size))->Length();
        if (!(length >= 0 && length <= static_cast<float>(size)))
            std::abort();
    } catch (const std::invalid_argument&) {
        // The one way in which a file may be refused.
    }
    return 0;
}
