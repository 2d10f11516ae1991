/*
 * Runs coroutines on a component and checks in which frame they resume, how an exception travels
 * out of nested ones, and what happens when a routine is stopped from inside its own step. The
 * small coroutines at the top report through pointers into the test's locals, so those locals must
 * outlive the frames that are run.
 */
#include "core/ScopeExit.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/CoroutineTool.h"
#include "platform/engine/scene/GameObject.h"
#include "support/HostTest.h"

namespace peldram {
namespace {

using testing::ElementsAre;
using Frames = std::vector<std::int64_t>;

Routine Mark(Frames* frames, Wait wait) {
    co_await wait;
    frames->push_back(Time::FrameCount());
}

Routine MarkAfterEach(Frames* frames, std::vector<Wait> waits) {
    for (const Wait wait : waits)
        co_await Mark(frames, wait);
}

Routine FailNextFrame() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

Routine AwaitFailure(bool* resumed) {
    co_await FailNextFrame();
    *resumed = true;
}

// The loop has no exit of its own, so for a stopped routine `ended` turns true when its coroutine
// frame is destroyed and the local guard with it.
Routine Forever(std::function<void()> step, bool* ended) {
    const ScopeExit end([ended] { *ended = true; });
    for (;;) {
        co_await NextFrame();
        step();
    }
}

class RoutineTest : public HostTest {
protected:
    struct Owner : Component {};

    static Handle<Component> MakeOwner() { return GameObject::Create("owner")->AddComponent<Owner>(); }

    Handle<Component> owner = MakeOwner();
};

TEST_F(RoutineTest, WaitsEndInTheRightFrameAndNestingCostsNone) {
    Frames frames;
    owner->StartRoutine(
        MarkAfterEach(&frames, {NextFrame(), WaitForEndOfFrame(), WaitForEndOfFrame(), WaitForSeconds(.5f),
                                WaitForSeconds(0), WaitForFixedStep(), NextFrame()}));
    RunFrames(40);
    // The first end of frame falls in frame 1, where the routine already is, and the second in
    // frame 2. Half a second then takes 30 frames, from 2 to 32. Waiting for zero seconds still
    // costs a frame.
    EXPECT_THAT(frames, ElementsAre(1, 1, 2, 32, 33, 34, 35));
}

TEST_F(RoutineTest, AFailureEndsTheWholeNestWithOneLine) {
    bool resumed = false;
    // The same exception leaves by three ways of starting a routine, and each has its own wording
    // in the log.
    CoroutineToolX::X_StartBoostCoroutine(*owner, "a", AwaitFailure(&resumed));
    owner->StartRoutine(CoroutineTool::SafeCoroutine("b", FailNextFrame()));
    owner->StartRoutine(FailNextFrame());
    RunFrames(3);
    EXPECT_FALSE(resumed);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("BoostCoroutine a Error : broken", "SafeCoroutine b Error : broken",
                                              "A routine failed:\nbroken"));
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    RoutineId id{};
    const std::function<void()> ways[] = {
        [&] { owner->StopRoutine(id); },
        [&] { owner->gameObject().SetActive(false); },
        [&] { owner->gameObject().DestroyImmediate(); },
    };
    for (const auto& stop : ways) {
        // The ways capture `owner` by reference, so they act on this fresh one; the previous may
        // be inactive or destroyed.
        owner = MakeOwner();
        int steps = 0;
        bool ended = false;
        const auto step = [&] {
            stop();
            // Adds 1 only if the coroutine frame still lives after stop() returned. Destroying it
            // at once would pull `step` away while it runs.
            steps += !ended;
        };
        // Forever waits a frame before its first step, so `id` is set by the time stop() reads it.
        id = owner->StartRoutine(Forever(step, &ended));
        RunFrames(3);
        EXPECT_EQ(steps, 1);
        EXPECT_TRUE(ended);
    }
}

} // namespace
} // namespace peldram
