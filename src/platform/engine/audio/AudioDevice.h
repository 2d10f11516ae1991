// What AudioSource needs of the machine's sound output. A headless run, or a machine without sound, has none.
#pragma once

#include "core/Service.h"

namespace peldram {

class AudioClip;

class AudioDevice : public Service<AudioDevice> {
public:
    // One playing of one clip. A voice that has ended is ignored.
    using Voice = unsigned;
    static constexpr Voice kNoVoice = 0;

    virtual ~AudioDevice() = default;

    // Volumes run from 0 to 1. Gives kNoVoice when the clip can't be played.
    virtual Voice Play(AudioClip& clip, bool loop, float volume) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
};

} // namespace peldram
