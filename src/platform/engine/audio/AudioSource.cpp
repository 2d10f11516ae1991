/*
 * Plays a clip through the sound device, or only keeps time when there is no device or it refuses
 * the clip. A playing is tracked by either mVoice or mSilentUntil, and Stop() resets both.
 */
#include "platform/engine/audio/AudioSource.h"

#include "platform/engine/Time.h"
#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& AudioSource::StaticType() {
    static const Type type = Describe<AudioSource, Component>("CorvaneEngine.AudioSource").Build();
    return type;
}

void AudioSource::SetClip(Handle<AudioClip> clip) {
    Stop();
    mClip = clip;
}

void AudioSource::Play() {
    Stop();
    if (!mClip || !IsActiveAndEnabled())
        return;
    if (AudioDevice* device = AudioDevice::TryCurrent())
        mVoice = device->Play(*mClip, loop, HeardVolume());
    // Relies on Stop() having reset the voice. A clip of 2.5 seconds started at 10 ends at 12.5; a
    // looping one plays silently until stopped.
    if (mVoice == AudioDevice::kNoVoice)
        mSilentUntil = loop ? std::numeric_limits<double>::infinity() : Time::Unscaled() + mClip->Length();
}

void AudioSource::Stop() {
    if (AudioDevice* device = AudioDevice::TryCurrent())
        device->Stop(mVoice);
    mVoice = AudioDevice::kNoVoice;
    mSilentUntil = 0;
}

bool AudioSource::IsPlaying() const {
    const AudioDevice* device = AudioDevice::TryCurrent();
    return mClip && (Time::Unscaled() < mSilentUntil || (device && device->IsPlaying(mVoice)));
}

void AudioSource::SetVolume(float volume) {
    mVolume = volume;
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    mMuted = muted;
    ApplyVolume();
}

// The volume is clamped here and not when set, so Volume() gives back what was set.
float AudioSource::HeardVolume() const {
    return mMuted ? 0 : Clamp01(mVolume);
}

void AudioSource::ApplyVolume() {
    if (AudioDevice* device = AudioDevice::TryCurrent())
        device->SetVolume(mVoice, HeardVolume());
}

} // namespace peldram
