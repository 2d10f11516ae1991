/*
 * Drives tweens by a fixed number of frames and compares where the box stands. Sixty frames make a
 * second here, so a linear tween's expected value follows from its frame count. The fixture holds
 * one box, whose x is read back through X(), and a string to which callbacks append letters, which
 * shows both that they ran and in which order.
 */
#include "platform/engine/Time.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "support/HostTest.h"

namespace peldram {
namespace {

class TweenTest : public HostTest {
protected:
    Tween& MoveTo(float x, float duration) {
        return Tweens::LocalMove(*box, {x, 0, 0}, duration).SetEase(Ease::Linear);
    }

    float X() const { return box->LocalPosition().x; }

    Handle<Transform> box = GameObject::Create("box")->transform();
    std::string calls;
};

TEST(Ease, CurvesPassThroughTheirKnownPoints) {
    // A curve may also be given by its number, as "5" is. InOutCubic at .75 is 1 - (2 × .25)³ / 2
    // = .9375.
    const std::tuple<const char*, float, float> cases[] = {
        {"linear", .25f, .25f},       {"5", .5f, .25f},
        {"OutQuad", .5f, .75f},       {"Unset", .5f, .75f},
        {"InOutCubic", .75f, .9375f}, {"InSine", .5f, .29289f},
        {"OutExpo", .5f, .96875f},    {"InCirc", .6f, .2f},
        {"OutBack", .5f, 1.0877f},    {"InOutBack", .25f, -.09968f},
        {"OutBounce", .5f, .765625f}, {"Flash", .5f, .5f},
    };
    for (const auto& [name, t, value] : cases)
        EXPECT_NEAR(Evaluate(ParseEase(name).value(), t), value, 1e-4) << name;
    EXPECT_NEAR(Evaluate(Ease::OutElastic, .15f, 1), 1.35355f, 1e-4);
    EXPECT_FALSE(ParseEase("Wobble"));
    EXPECT_FALSE(ParseEase("38"));
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTime) {
    MoveTo(100, .5f).SetDelay(.5f).OnStart([&] { calls += 's'; }).OnComplete([&] { calls += 'c'; });
    RunFrames(20);
    // Moved during the delay, so the tween must start from 40. At frame 45 it is 15 frames into
    // its 30: 40 + 60 / 2 = 70.
    box->SetLocalPosition({40, 0, 0});
    RunFrames(25);
    EXPECT_NEAR(X(), 70, .01);
    RunFrames(14);
    EXPECT_EQ(calls, "s");
    RunFrames();
    EXPECT_EQ(calls, "sc");
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, SpeedSnappingLoopsAndUnscaledTime) {
    Time::SetScale(0);
    // Speed based, the 100 means units per second, so 50 units take 30 frames. Frame 1 gives
    // 50/30, snapped to 2; frame 45 is halfway back. The scale tween keeps scaled time and stands
    // still at scale 0.
    MoveTo(50, 100).SetSpeedBased().SetSnapping().SetLoops(2, LoopType::Yoyo).SetUnscaledTime();
    Tweens::Scale(*box, Vector3(2), .1f);
    RunFrames();
    EXPECT_EQ(X(), 2);
    RunFrames(44);
    EXPECT_EQ(X(), 25);
    RunFrames(15);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(box->LocalScale(), Vector3(1));
}

TEST_F(TweenTest, KillAndCompleteFindTweensByTargetOrId) {
    const auto start = [&] { MoveTo(X() + 10, 1).SetId("slide").OnComplete([&] { calls += 'c'; }); };
    start();
    Tweens::Kill("other");
    Tweens::Complete("slide");
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(calls, "");
    start();
    Tweens::Kill(box, true);
    EXPECT_EQ(calls, "c");
    start();
    Tweens::Kill(box);
    RunSeconds(2);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(calls, "c");

    // An endless tween has no end to be brought to, so it goes on.
    MoveTo(30, 1).SetLoops(-1).SetId("slide");
    Tweens::Complete("slide");
    EXPECT_TRUE(Tweens::IsTweening("slide"));
}

TEST_F(TweenTest, DegenerateTweensNeitherHangNorGiveNaN) {
    for (const float duration : {0.f, -1.f, NAN, 1e-30f}) {
        MoveTo(5, duration).SetLoops(-1, LoopType::Yoyo);
        MoveTo(5, duration).SetSpeedBased();
        Tweens::PunchPosition(*box, {1, 1, 0}, duration, INT32_MAX, 1);
        // The sequence is given the box as its id, which lets Kill(box, true) find it.
        Tweens::MakeSequence().AppendCallback([] {}).SetLoops(-1).SetId(box);
        RunFrames(2);
        Tweens::Kill(box, true);
        EXPECT_TRUE(std::isfinite(X())) << duration;
    }
    box->ResetLocal();
    MoveTo(60, 1).SetLoops(-1, LoopType::Yoyo);
    RunFrames(10);
    Tweens::Kill(box, true);
    RunFrames();
    // Ten frames of 60 give x = 10. Killing with completion leaves an endless tween where it is.
    EXPECT_NEAR(X(), 10, .01);
    EXPECT_EQ(Tweens::Count(), 0u);

    // No loops at all counts as one.
    MoveTo(70, 1).SetLoops(0);
    RunFrames(30);
    EXPECT_NEAR(X(), 40, .01);
}

TEST_F(TweenTest, SequencesRunInOrderAndRestart) {
    Sequence& sequence = Tweens::MakeSequence();
    sequence.Append(MoveTo(30, .5f)).Join(Tweens::Scale(*box, Vector3(2), .25f)).AppendInterval(.5f);
    sequence.AppendCallback([&] { calls += 'a'; }).Append(MoveTo(90, .5f)).AppendCallback([&] { calls += 'b'; });
    sequence.SetLoops(2).OnComplete([&] { calls += 'c'; });
    // Tweens in a sequence belong to it, so a kill by target must not reach them.
    Tweens::Kill(box);

    // One pass lasts 90 frames: move 30, pause 30, move 30. Frame 75 is halfway from 30 to 90, and
    // frame 100 is ten frames into the second pass, which starts from x = 0 again.
    RunFrames(15);
    EXPECT_EQ(box->LocalScale(), Vector3(2));
    RunFrames(60);
    EXPECT_NEAR(X(), 60, .01);
    RunFrames(25);
    EXPECT_NEAR(X(), 10, .01);
    EXPECT_EQ(calls, "ab");
    RunFrames(80);
    EXPECT_EQ(X(), 90);
    EXPECT_EQ(calls, "ababc");
}

TEST_F(TweenTest, CallbacksMayKillStartAndDestroy) {
    Tweens::MakeSequence()
        .AppendCallback([&] {
            // Kills the sequence from inside its own callback. The later callback and OnComplete
            // must still be heard, once: "ec".
            Tweens::Kill("self", true);
            // The box dies in the callback of a tween without length, so the second move loses its
            // target and its callback stays silent.
            MoveTo(1, 0).OnComplete([&] { box->gameObject().DestroyImmediate(); });
            MoveTo(2, 1).OnComplete([&] { calls += "orphan"; });
        })
        .AppendInterval(1)
        .AppendCallback([&] { calls += 'e'; })
        .SetId("self")
        .OnComplete([&] { calls += 'c'; });
    RunSeconds(2);
    EXPECT_FALSE(box);
    EXPECT_EQ(calls, "ec");
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, PunchesAndShakesComeBackAndTurnsTakeTheShortWay) {
    box->SetLocalPosition({3, 4, 0});
    Tweens::PunchPosition(*box, {10, 0, 0}, 1, 0, 1);
    // From 0 the short way to 340 is -20, so halfway is -10, which reads as 350.
    Tweens::LocalRotate(*box, {0, 0, 340}, 1).SetEase(Ease::Linear);
    RunFrames(30);
    EXPECT_NEAR(X(), 13, .01);
    EXPECT_NEAR(box->LocalEulerAngles().z, 350, .01);
    RunFrames(30);

    Tweens::ShakePosition(*box, {8, 8, 0}, 1, 10, 90, false);
    RunFrames(6);
    EXPECT_NE(box->LocalPosition(), Vector3(3, 4, 0));
    RunFrames(54);
    EXPECT_EQ(box->LocalPosition(), Vector3(3, 4, 0));

    // Each rebound goes the other way, by the elasticity's share of the punch left.
    Tweens::PunchPosition(*box, {10, 0, 0}, 1, 3, 1);
    RunFrames(40);
    EXPECT_NEAR(X(), -2, .01);
}

} // namespace
} // namespace peldram
