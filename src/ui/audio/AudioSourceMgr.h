// Plays sound effects and music, named by their id in the table "sound_list" or by a file under "Sounds/". Clips load
// in the background and start when they are there; each plays on a pooled player object.
//
// Every start gives a play id, or 0 when nothing will play. An id that no longer names anything is harmless.
#pragma once

#include "assets/pools/AssetPool.h"
#include "platform/engine/audio/AudioSource.h"

#include <vector>

namespace peldram {

class AudioSourceMgr final : public Component {
public:
    PELDRAM_TYPE

    using PlayId = std::uint32_t;

    // Before Init the two Update functions do nothing, and those that need a player throw.
    static constinit inline Handle<AudioSourceMgr> mInstance;

    static void Init();

    // A file that is still loading or playing is not started again: its play id is returned.
    static PlayId PlaySound(std::string_view filename, bool loop = false, float fadeLength = 0);
    static PlayId PlaySound(int id, bool loop = false, float fadeLength = 0);
    // Only a sound that was started with a fade can end with one.
    static void StopSound(PlayId index, float fadeLength = 0);

    // While music is switched off the request is queued; it starts under a new id when music is switched on.
    static PlayId PlayMusic(std::string_view filename, bool loop);
    static void StopMusic(PlayId index);

    static Handle<AudioSource> GetSound(PlayId index);
    static Handle<AudioSource> GetMusic(PlayId index);

    // Both stop everything; Release also drops the queued music.
    static void Clear();
    static void Release();

    // Apply the player's audio preferences to what is playing.
    static void UpdateMusicVolume();
    static void UpdateSoundVolume();

    // A sound id drawn by weight from that record of "sound_random", or 0.
    static int RandomSound(int randlistID);

private:
    struct AudioNode {
        PlayId index = 0;
        Handle<AudioSource> audio;
        // Kept while the clip plays, to recognise the same file.
        AssetPool::CachePtr cache;
        bool awaitsClip = true;
        float fadeLength = 0;
        float curTime = 0;
        // The fade is the one that starts the sound, not the one that ends it.
        bool bLoad = true;
    };

    struct YetPlayMusicInfo {
        std::string name;
        bool loop;
        PlayId index;
    };

    void OnAfterFrame() override;

    AudioNode& AddNode(std::vector<AudioNode>& list, AssetPool::CachePtr cache, bool loop);
    void Remove(std::vector<AudioNode>& list, AudioNode& node);
    void Advance(std::vector<AudioNode>& list);

    // These say whether the player is still needed.
    static bool StartWhenLoaded(AudioNode& node);
    static bool KeepPlaying(AudioNode& node);

    PlayId mAudioIdMake = 0;
    std::vector<AudioNode> mCurAudio;
    std::vector<AudioNode> mCurMusic;
    // Idle players, for sounds and music alike.
    std::vector<Handle<AudioSource>> mAudioPool;
    std::vector<YetPlayMusicInfo> mYetPlayMusic;
};

} // namespace peldram
