/*
 * Plays clips through SDL_mixer on a fixed set of channels. Play converts a clip once, picks an
 * idle channel and records a fresh voice number for it; the other calls look that number up to
 * find the channel again. Once a channel is reused, its earlier voice matches nothing and calls
 * with it have no effect.
 */
#include "platform/desktop/SoundMixer.h"

#include "core/Log.h"
#include "platform/desktop/Sdl.h"
#include "platform/engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace peldram {
namespace {

class SoundMixer final : public AudioDevice {
public:
    SoundMixer() {
        // If this throws, the destructor doesn't run, but mAudio is already built and gives its
        // subsystem back.
        if (!mAudio.IsRunning() || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0)
            ThrowSdlError("no sound device");
        Mix_AllocateChannels(kChannelCount);
    }

    ~SoundMixer() override {
        // The chunks have to go while the mixer is still open; left to the members' own
        // destruction, they would be freed after it closed.
        mSamples.clear();
        Mix_CloseAudio();
    }

    Voice Play(AudioClip& clip, bool loop, float volume) override {
        Mix_Chunk* chunk = ChunkOf(clip);
        const int channel = Mix_GroupAvailable(-1);
        // With every channel busy the new sound is dropped and none is cut off.
        if (!chunk || channel < 0)
            return kNoVoice;
        // Before it starts, or the channel's last volume would be heard for a moment.
        SetChannelVolume(channel, volume);
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
            return kNoVoice;
        // If channel 3 held voice 7 and now gets 12, Stop(7) leaves the new sound alone.
        return mVoices[channel] = ++mLastVoice;
    }

    void SetVolume(Voice voice, float volume) override {
        if (const auto channel = ChannelOf(voice))
            SetChannelVolume(*channel, volume);
    }

    void Stop(Voice voice) override {
        if (const auto channel = ChannelOf(voice))
            Mix_HaltChannel(*channel);
    }

    bool IsPlaying(Voice voice) const override {
        const auto channel = ChannelOf(voice);
        // A finished voice keeps its entry until its channel is reused, so the channel is asked
        // too.
        return channel && Mix_Playing(*channel) != 0;
    }

private:
    static constexpr int kSampleRate = 44100;
    static constexpr int kBufferSamples = 1024;
    static constexpr int kChannelCount = 32;

    // A clip converted to the device's format. Freeing the chunk halts the channels that play it.
    struct Samples {
        Handle<AudioClip> clip;
        std::unique_ptr<Mix_Chunk, SdlDeleter<Mix_FreeChunk>> chunk;
    };

    static void SetChannelVolume(int channel, float volume) {
        Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

    std::optional<int> ChannelOf(Voice voice) const {
        const auto found = std::find(mVoices.begin(), mVoices.end(), voice);
        if (voice == kNoVoice || found == mVoices.end())
            return std::nullopt;
        return static_cast<int>(found - mVoices.begin());
    }

    Mix_Chunk* ChunkOf(AudioClip& clip) {
        std::erase_if(mSamples, [](const Samples& samples) { return !samples.clip; });
        for (const Samples& samples : mSamples) {
            if (samples.clip.Get() == &clip)
                return samples.chunk.get();
        }
        // Added before loading, so a clip that SDL_mixer can't load keeps a null chunk and isn't
        // tried or logged again while its entry lasts.
        Samples& samples = mSamples.emplace_back();
        samples.clip = &clip;
        samples.chunk.reset(Mix_LoadWAV_RW(OpenBytes(clip.File()).get(), 0));
        if (!samples.chunk)
            EngineLog::LogError("cannot play the sound {0}: {1}", clip.Name(), SDL_GetError());
        return samples.chunk.get();
    }

    SdlSubsystem mAudio{SDL_INIT_AUDIO};
    std::vector<Samples> mSamples;
    // By channel: the voice that it plays or played last.
    std::array<Voice, kChannelCount> mVoices{};
    Voice mLastVoice = kNoVoice;
};

} // namespace

// Null when the sound device can't be opened, after a warning in the log.
std::unique_ptr<AudioDevice> OpenSoundMixer() {
    try {
        return std::make_unique<SoundMixer>();
    } catch (const std::runtime_error& e) {
        EngineLog::LogWarning(e.what());
        return nullptr;
    }
}

} // namespace peldram
