/*
 * Checks sound and music playback through the static audio manager, and the overlap limiter by
 * itself. The fixture packs half-second clips and two sound tables, starts the scripts and loads
 * the settings and tables; the tests then ask for clips, run frames until they have loaded, and
 * read the state of the audio source. Sounds and music draw their ids from one rising count, and 0
 * means that nothing was started. Much of the checking rests on elapsed time, so the waits and the
 * clip length belong together.
 */
#include "core/settings/GameGlobal.h"
#include "platform/engine/scene/GameObject.h"
#include "support/HostTest.h"
#include "support/Scripts.h"
#include "support/TestContent.h"
#include "ui/audio/AudioSourceMgr.h"
#include "ui/audio/MutexSound.h"

namespace peldram {
namespace {

using Audio = AudioSourceMgr;

class AudioTest : public HostTest {
protected:
    // The content member is declared further down but is built before this body runs, so its files
    // are ready to be packed here.
    AudioTest() {
        options.appFolder = mContent.PackOverSample();
        StartBareScripts(*this);
        GameGlobal::LoadConfig();
        RunLua("Morvid.PoolManager_LoadData()");
    }

    // Runs frames until the sound or music has loaded and started.
    Handle<AudioSource> Started(Audio::PlayId id) {
        // The id must still belong to a sound or a piece of music, because the handle is followed
        // without a check. The caller may keep the handle after the id has expired, since it
        // refers to the player and not to the request.
        const Handle<AudioSource> source = Audio::GetSound(id) ? Audio::GetSound(id) : Audio::GetMusic(id);
        EXPECT_TRUE(RunUntil([&] { return source->IsPlaying(); }));
        return source;
    }

    // Idle players are counted too, as they stay children of the manager for reuse.
    static int PlayerCount() { return Audio::mInstance->transform().ChildCount(); }

private:
    // At 60 beats a minute a note of 0.5 lasts half a second. The tests wait on both sides of
    // that, for example 0.4 seconds and then 0.2 more.
    static constexpr std::string_view kHalfSecond =
        R"({"tempo": 60, "voices": [{"notes": "A4:0.5", "release": 0.001}]})";

    TestContent mContent{
        {"packages/main/Sounds/ding.sound", kHalfSecond},
        {"packages/main/Sounds/tune.sound", kHalfSecond},
        {"packages/main/Sounds/text.prefab", R"({"name": "text"})"},
        {"packages/main/gl-shader/GFX/FLOWLIGHT.svg", R"(<svg width="1" height="1"/>)"},
        {"packages/main/gl-shader/PARTICLE/PENCIL.mat", "{}"},
        {"packages/main/gl-shader/PARTICLE/BRUSH.mat", "{}"},
        {"packages/main/font-stable/WORDART-1002.prefab", "{}"},
        {"packages/tables/mb/sound_list.txt", "id\tpath\tnote\n7\tding\t"},
        {"packages/tables/mb/sound_random.txt", "id\tsounds\tnote\n1\t1#7#60#9\t\n2\t50#7#50\t"},
    };
};

TEST_F(AudioTest, ASoundPlaysOnceUntilItEndsAndItsPlayerIsReused) {
    const Audio::PlayId id = Audio::PlaySound("ding");
    EXPECT_EQ(id, 1u);
    EXPECT_EQ(Audio::PlaySound("ding"), id) << "while it loads";
    const Handle<AudioSource> source = Started(id);
    RunSeconds(0.4f);
    EXPECT_EQ(Audio::PlaySound("ding"), id) << "while it plays";
    RunSeconds(0.2f);
    EXPECT_FALSE(Audio::GetSound(id));
    // The player outlives the sound but gives up its clip, and the music started next gets this
    // same player.
    EXPECT_FALSE(source->Clip());

    EXPECT_EQ(Audio::PlayMusic("tune", true), 2u);
    EXPECT_EQ(Started(2), source);
    EXPECT_EQ(Audio::PlayMusic("tune", false), 3u);
    // An id of music means nothing to StopSound. During the following second the looping tune goes
    // on, while the unlooped one ends and its id expires.
    Audio::StopSound(2);
    RunSeconds(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(Audio::GetMusic(3));
    Audio::StopMusic(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(PlayerCount(), 2);
}

TEST_F(AudioTest, APlayerThatGetsNoClipOrIsDestroyedIsLetGo) {
    // The first name exists but is a prefab rather than a sound, and the second does not exist; in
    // both cases the player must be released instead of waiting for ever.
    for (const char* file : {"text", "missing"}) {
        const Audio::PlayId sound = Audio::PlaySound(file, true), music = Audio::PlayMusic(file, true);
        EXPECT_TRUE(RunUntil([&] { return !Audio::GetSound(sound) && !Audio::GetMusic(music); })) << file;
    }
    // Once the load has failed, a further request for the same name gives 0 at once.
    EXPECT_EQ(Audio::PlaySound("missing"), 0u);
    EXPECT_EQ(Audio::PlayMusic("missing", true), 0u);
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("Sounds/missing")));

    Started(Audio::PlaySound("ding", true));
    // The players are destroyed behind the manager's back, one of them while playing. Immediate
    // destruction lowers the child count within the loop, which therefore ends.
    while (PlayerCount() > 0)
        Audio::mInstance->transform().GetChild(0).gameObject().DestroyImmediate();
    RunFrames();
    Started(Audio::PlaySound("ding"));
}

TEST_F(AudioTest, ThePreferencesReachWhatIsPlaying) {
    const Handle<AudioSource> sound = Started(Audio::PlaySound("ding", true));
    const Handle<AudioSource> music = Started(Audio::PlayMusic("tune", true));
    EXPECT_EQ(music->Volume(), 0.3f);
    GameGlobal::SetSoundVolume(0.5f);
    GameGlobal::SetMusicVolume(0.75f);
    EXPECT_EQ(std::pair(sound->Volume(), music->Volume()), std::pair(0.5f, 0.75f));

    // Switching sounds off mutes what is playing and leaves it running, but a new request is
    // refused with 0.
    GameGlobal::SetSoundEnable(false);
    EXPECT_EQ(std::pair(sound->IsMuted(), music->IsMuted()), std::pair(true, false));
    EXPECT_EQ(Audio::PlaySound("tune"), 0u);
    GameGlobal::SetSoundEnable(true);
    GameGlobal::SetMusicEnable(false);
    RunSeconds(1);
    EXPECT_EQ(std::pair(sound->IsMuted(), music->IsMuted()), std::pair(false, true));
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioTest, MusicAskedForWhileOffStartsLaterUnderANewId) {
    const Handle<AudioSource> sound = Started(Audio::PlaySound("ding", true));
    GameGlobal::SetMusicEnable(false);
    // Music asked for while music is off still gets an id, and the request waits. StopMusic
    // withdraws the first one, and Clear stops the sound without dropping the second.
    const Audio::PlayId dropped = Audio::PlayMusic("ding", false), kept = Audio::PlayMusic("tune", true);
    Audio::StopMusic(dropped);
    Audio::Clear();
    EXPECT_FALSE(sound->IsPlaying());

    GameGlobal::SetMusicEnable(true);
    EXPECT_FALSE(Audio::GetMusic(kept));
    // The waiting request starts as a new one, so it has the next id and keeps its loop setting.
    // The id after that is unused, which shows that the withdrawn request did not start.
    EXPECT_TRUE(Started(kept + 1)->loop);
    EXPECT_FALSE(Audio::GetMusic(kept + 2));

    GameGlobal::SetMusicEnable(false);
    const Audio::PlayId released = Audio::PlayMusic("tune", true);
    Audio::Release();
    GameGlobal::SetMusicEnable(true);
    EXPECT_FALSE(Audio::GetMusic(kept + 1));
    // Release drops the waiting request as well: had it started when music came back on, it would
    // have used up this id.
    EXPECT_EQ(Audio::PlaySound("ding"), released + 1);
}

TEST_F(AudioTest, FadesInOverAtMostTheClipAndOutOnlyAfterFadingIn) {
    GameGlobal::SetSoundVolume(0.8f);
    // The fade of 1 second is cut to the clip's half second, so after 0.25 seconds the volume is
    // 0.8 * 0.25 / 0.5 = 0.4.
    const Audio::PlayId faded = Audio::PlaySound("ding", true, 1);
    const Handle<AudioSource> source = Started(faded);
    EXPECT_EQ(source->Volume(), 0);
    RunSeconds(0.25f);
    EXPECT_NEAR(source->Volume(), 0.4f, 0.02f);

    Audio::StopSound(faded, 2);
    RunSeconds(0.5f);
    EXPECT_NEAR(source->Volume(), 0.4f, 0.02f);
    RunSeconds(1.25f);
    // By now 1.75 of the 2 seconds since the stop have passed, which leaves 0.8 * 0.25 / 2 = 0.1.
    EXPECT_NEAR(source->Volume(), 0.1f, 0.02f);
    RunSeconds(0.3f);
    EXPECT_FALSE(Audio::GetSound(faded));

    const Audio::PlayId plain = Audio::PlaySound("ding", true);
    EXPECT_EQ(Started(plain)->Volume(), 0.8f);
    // A sound that was not faded in stops at once, whatever fade-out is asked for.
    Audio::StopSound(plain, 2);
    EXPECT_FALSE(Audio::GetSound(plain));
}

TEST_F(AudioTest, FindsSoundsThroughTheTables) {
    EXPECT_EQ(Audio::PlaySound(8), 0u);
    const Audio::PlayId id = Audio::PlaySound(7);
    Started(id);
    // The same id comes back because row 7 of the table leads to the file "ding", which is still
    // playing.
    EXPECT_EQ(Audio::PlaySound("ding"), id);

    std::map<int, int> drawn;
    for (int i = 0; i < 10'000; ++i)
        ++drawn[Audio::RandomSound(1)];
    // A weight is reached by a draw that equals it, so the first pair has one chance more.
    EXPECT_NEAR(drawn[7], 200, 50);
    // The counts fit draws from 0 to 99: 0 and 1 give sound 7, the 60 values from 2 to 61 give
    // sound 9, and the 38 left over give 0.
    EXPECT_NEAR(drawn[9], 6000, 200);
    EXPECT_NEAR(drawn[0], 3800, 200);
    EXPECT_EQ(Audio::RandomSound(2), 0);
    EXPECT_EQ(Audio::RandomSound(3), 0);
    // Row 2 has three values, so they do not form pairs. The unknown ids 8 and 3 give 0 without an
    // error, or there would be more than this one message.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("随机声音表的数据数量为奇数，ID：2"));
}

TEST(MutexSound, LimitsOverlapAndRepeats) {
    const struct {
        int tick, sound;
        bool isSelf;
        int slot;
        const char* why;
    } requests[] = {
        {0, 1, false, 2, "the last free slot"},
        {10, 1, false, -1, "the same sound too soon"},
        {20, 2, false, 1, ""},
        {30, 3, false, -1, "two others are playing"},
        {40, 3, true, 0, "the player's own allowance"},
        {50, 3, true, -1, "the same sound too soon"},
        {101, 1, false, 2, "the same sound after a while"},
        {102, 2, true, 1, "the player takes over"},
        {241, 4, false, -1, "two are still playing"},
        {302, 4, true, -1, "the player's allowance is used up"},
        {303, 4, false, 2, "all have ended"},
    };
    // A sound occupies its slot for 200 ticks, and the same sound must wait 100. A slot is still
    // taken at exactly 200: the one filled at 102 blocks the request at 302 and is free at 303.
    MutexSound limiter(200, 100, 2, 1);
    for (const auto& request : requests) {
        const int slot = limiter.Check(request.sound, request.tick, request.isSelf);
        EXPECT_EQ(slot, request.slot) << request.tick << ": " << request.why;
        // Refused requests pass slot -1 here and must leave no mark: sound 3 is refused at 30 and
        // accepted at 40.
        limiter.ResetCache(slot, request.sound, request.tick, request.tick, request.isSelf);
    }
    // Stop takes the number given to ResetCache for the last accepted request. Without it, sound 4
    // would be refused at 304 as a repeat after one tick.
    limiter.Stop(303);
    EXPECT_EQ(limiter.Check(4, 304, false), 2);
}

} // namespace
} // namespace peldram
