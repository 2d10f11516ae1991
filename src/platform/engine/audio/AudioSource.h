// Plays one clip at a time, as plain two-dimensional sound. Without a sound device it plays silently by the unscaled
// clock, so whatever waits for a clip to end behaves the same.
#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/scene/Component.h"

namespace peldram {

class AudioSource final : public Component {
public:
    PELDRAM_TYPE

    Handle<AudioClip> Clip() const { return mClip; }
    // Stops what is playing.
    void SetClip(Handle<AudioClip> clip);

    // From the clip's beginning. Does nothing without a clip, or while the source is disabled or inactive.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // Heard as no more than 1.
    float Volume() const { return mVolume; }
    void SetVolume(float volume);
    // A muted source keeps playing.
    bool IsMuted() const { return mMuted; }
    void SetMuted(bool muted);

    // Read when playing starts.
    bool loop = false;

protected:
    void OnDisabled() override { Stop(); }

private:
    float HeardVolume() const;
    void ApplyVolume();

    Strong<AudioClip> mClip;
    float mVolume = 1;
    bool mMuted = false;
    AudioDevice::Voice mVoice = AudioDevice::kNoVoice;
    // When silent playing ends, on the unscaled clock.
    double mSilentUntil = 0;
};

} // namespace peldram
