/*
 * Plays sounds and music on a shared stock of player objects. A request fetches the file's cache
 * from the sounds pool, and AddNode pairs it with an idle player in mCurAudio or mCurMusic. After
 * each frame Advance takes every node further: it starts a clip that has loaded, runs the fade,
 * and hands finished players back through Remove. Both lists draw on one id counter and one stock
 * of players. The static functions work through mInstance, so Init comes first.
 */
#include "ui/audio/AudioSourceMgr.h"

#include "assets/pools/AssetPoolManager.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/settings/GameGlobal.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/objects/Fields.h"
#include "tables/host/Records.h"

#include <algorithm>

namespace peldram {
namespace {

// "click" is looked up as "Sounds/click". Without a sounds pool the result is null, which the play
// functions turn into id 0.
AssetPool::CachePtr LoadClip(std::string_view filename) {
    AssetPool* pool = AssetPoolManager::mSoundsPool();
    return pool ? pool->LoadAsync("Sounds/" + std::string(filename)) : nullptr;
}

// In mid-fade this sets the full volume, but the next KeepPlaying puts the fade's value back.
void ApplySoundSettings(AudioSource& audio) {
    audio.SetMuted(!GameGlobal::GetSoundEnable());
    audio.SetVolume(GameGlobal::GetSoundVolume());
}

void ApplyMusicSettings(AudioSource& audio) {
    audio.SetMuted(!GameGlobal::GetMusicEnable());
    audio.SetVolume(GameGlobal::GetMusicVolume());
}

// The pointer leads into the vector, so it holds only until the list next grows or shrinks.
template <class Node>
Node* FindNode(std::vector<Node>& list, AudioSourceMgr::PlayId index) {
    const auto found = std::ranges::find(list, index, &Node::index);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

const Type& AudioSourceMgr::StaticType() {
    static const Type type = Describe<AudioSourceMgr, Component>("AudioSourceMgr").Build();
    return type;
}

void AudioSourceMgr::Init() {
    if (!mInstance)
        mInstance = Application::CreateManager<AudioSourceMgr>("AudioSourceMgr");
}

AudioSourceMgr::PlayId AudioSourceMgr::PlaySound(int id, bool loop, float fadeLength) {
    const mb_data_sound_list* record = mb_data_sound_list::Find(id);
    return record ? PlaySound(*record->path, loop, fadeLength) : 0;
}

AudioSourceMgr::PlayId AudioSourceMgr::PlaySound(std::string_view filename, bool loop, float fadeLength) {
    // Unlike music, a sound requested while sounds are off is dropped, not queued.
    if (!GameGlobal::GetSoundEnable())
        return 0;
    AudioSourceMgr& self = *mInstance;
    const AssetPool::CachePtr cache = LoadClip(filename);
    if (!cache)
        return 0;
    // The same file is recognised by its cache pointer, and only among sounds, not music. The loop
    // and fade of the repeated request are ignored.
    if (const auto same = std::ranges::find(self.mCurAudio, cache, &AudioNode::cache); same != self.mCurAudio.end())
        return same->index;

    AudioNode& node = self.AddNode(self.mCurAudio, cache, loop);
    node.fadeLength = fadeLength;
    ApplySoundSettings(*node.audio);
    return node.index;
}

void AudioSourceMgr::StopSound(PlayId index, float fadeLength) {
    AudioNode* node = FindNode(mInstance->mCurAudio, index);
    if (!node)
        return;
    // The same node is turned into a fade-out by restarting its clock and clearing bLoad;
    // KeepPlaying then lowers the volume and has the player removed at the end.
    if (fadeLength > 0 && node->fadeLength > 0) {
        node->fadeLength = fadeLength;
        node->curTime = 0;
        node->bLoad = false;
    } else {
        mInstance->Remove(mInstance->mCurAudio, *node);
    }
}

AudioSourceMgr::PlayId AudioSourceMgr::PlayMusic(std::string_view filename, bool loop) {
    AudioSourceMgr& self = *mInstance;
    if (!GameGlobal::GetMusicEnable()) {
        // The queued request takes an id from the common counter, so StopMusic can still find and
        // cancel it.
        self.mYetPlayMusic.push_back({std::string(filename), loop, ++self.mAudioIdMake});
        return self.mAudioIdMake;
    }
    // There is no search for the same file here, so two requests for one piece give two players.
    const AssetPool::CachePtr cache = LoadClip(filename);
    if (!cache)
        return 0;
    AudioNode& node = self.AddNode(self.mCurMusic, cache, loop);
    ApplyMusicSettings(*node.audio);
    return node.index;
}

void AudioSourceMgr::StopMusic(PlayId index) {
    AudioSourceMgr& self = *mInstance;
    if (AudioNode* node = FindNode(self.mCurMusic, index))
        self.Remove(self.mCurMusic, *node);
    else
        std::erase_if(self.mYetPlayMusic, [&](const YetPlayMusicInfo& queued) { return queued.index == index; });
}

// The player returns to the shared stock when its sound ends, so a handle kept longer may come to
// belong to another sound.
Handle<AudioSource> AudioSourceMgr::GetSound(PlayId index) {
    const AudioNode* node = FindNode(mInstance->mCurAudio, index);
    return node ? node->audio : nullptr;
}

Handle<AudioSource> AudioSourceMgr::GetMusic(PlayId index) {
    const AudioNode* node = FindNode(mInstance->mCurMusic, index);
    return node ? node->audio : nullptr;
}

void AudioSourceMgr::Clear() {
    AudioSourceMgr& self = *mInstance;
    for (std::vector<AudioNode>* list : {&self.mCurAudio, &self.mCurMusic}) {
        while (!list->empty())
            self.Remove(*list, list->back());
    }
}

void AudioSourceMgr::Release() {
    Clear();
    mInstance->mYetPlayMusic.clear();
}

void AudioSourceMgr::UpdateMusicVolume() {
    if (!mInstance)
        return;
    // The queue is emptied before the replay, so PlayMusic may add to it without disturbing this
    // loop. Switching music off only mutes what is already playing.
    if (GameGlobal::GetMusicEnable()) {
        for (const YetPlayMusicInfo& queued : std::exchange(mInstance->mYetPlayMusic, {}))
            PlayMusic(queued.name, queued.loop);
    }
    for (const AudioNode& node : mInstance->mCurMusic)
        ApplyMusicSettings(*node.audio);
}

void AudioSourceMgr::UpdateSoundVolume() {
    if (!mInstance)
        return;
    for (const AudioNode& node : mInstance->mCurAudio)
        ApplySoundSettings(*node.audio);
}

int AudioSourceMgr::RandomSound(int randlistID) {
    const mb_data_sound_random* record = mb_data_sound_random::Find(randlistID);
    if (!record)
        return 0;
    const std::vector<int>& pairs = *record->sounds;
    if (pairs.size() % 2 != 0) {
        FWDebugUtil::LogError("随机声音表的数据数量为奇数，ID：{0}", record->id);
        return 0;
    }

    // The list holds pairs of weight and sound id. With {30, 101, 50, 102}, a draw of 30 gives
    // 101, 31 to 80 give 102, and a higher draw passes the sum of 80 and gives 0.
    const int draw = Truncate(Random::Range(0.f, 100.f));
    std::int64_t weights = 0;
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        weights += pairs[i];
        if (weights >= draw)
            return pairs[i + 1];
    }
    return 0;
}

AudioSourceMgr::AudioNode& AudioSourceMgr::AddNode(std::vector<AudioNode>& list, AssetPool::CachePtr cache, bool loop) {
    // Players destroyed while idle are dropped first, so the front one is usable. A new one is
    // made only when none is left.
    std::erase_if(mAudioPool, [](Handle<AudioSource> idle) { return !idle; });
    if (mAudioPool.empty())
        mAudioPool.push_back(GameObject::Create("sound", transform())->AddComponent<AudioSource>());
    const Handle<AudioSource> audio = mAudioPool.front();
    mAudioPool.erase(mAudioPool.begin());

    audio->gameObject().SetActive(true);
    audio->loop = loop;
    return list.emplace_back(AudioNode{++mAudioIdMake, audio, std::move(cache)});
}

// The node must be an element of this list. The last node takes its place, so order is not kept
// and references to either are stale afterwards. A destroyed player is not put back in stock.
void AudioSourceMgr::Remove(std::vector<AudioNode>& list, AudioNode& node) {
    if (const Handle<AudioSource> audio = node.audio) {
        audio->SetClip(nullptr);
        audio->gameObject().SetActive(false);
        mAudioPool.push_back(audio);
    }
    std::swap(node, list.back());
    list.pop_back();
}

void AudioSourceMgr::OnAfterFrame() {
    try {
        Advance(mCurAudio);
        Advance(mCurMusic);
    } catch (const std::exception& e) {
        FWDebugUtil::Exception(e);
    }
}

void AudioSourceMgr::Advance(std::vector<AudioNode>& list) {
    // Backwards, because a removal moves the last node into the gap.
    for (std::size_t i = list.size(); i-- > 0;) {
        AudioNode& node = list[i];
        // The players are ordinary scene objects, which a script can destroy.
        if (!node.audio || !(node.awaitsClip ? StartWhenLoaded(node) : KeepPlaying(node)))
            Remove(list, node);
    }
}

bool AudioSourceMgr::StartWhenLoaded(AudioNode& node) {
    // A cache that is neither done nor loading in the background will not deliver, so the node is
    // given up.
    if (!node.cache->isDone())
        return node.cache->isAsync();
    const Handle<AudioClip> clip = node.cache->asset().As<AudioClip>();
    if (!clip)
        return false;

    node.awaitsClip = false;
    // A fade of 3 seconds on a clip of 2 is cut to 2. The volume then drops to 0 before Play,
    // because PlaySound had set it to full.
    node.fadeLength = std::min(node.fadeLength, clip->Length());
    if (node.fadeLength > 0)
        node.audio->SetVolume(0);
    node.audio->SetClip(clip);
    node.audio->Play();
    return true;
}

bool AudioSourceMgr::KeepPlaying(AudioNode& node) {
    AudioSource& audio = *node.audio;
    // Without a fade, or after a fade-in, the player is kept as long as it is playing. Music has a
    // fade length of 0 and so never reaches the sound volume below.
    if (!(node.curTime < node.fadeLength))
        return audio.IsPlaying();

    node.curTime += Time::Delta();
    // With a full volume of 0.8 and 0.5 of 2 seconds gone, faded is 0.2: a fade-in sets 0.2, a
    // fade-out at most 0.6.
    const float full = GameGlobal::GetSoundVolume(), faded = full * node.curTime / node.fadeLength;
    // A sound that is stopped while it fades in must not get louder first.
    audio.SetVolume(node.bLoad ? faded : std::min(audio.Volume(), full - faded));
    return node.bLoad || node.curTime < node.fadeLength;
}

} // namespace peldram
