/*
 * Checks how touches and mouse buttons become begin, move and end calls to registered handlers,
 * and how a control follows one finger. Two recorders write to one shared string, so the expected
 * texts pin the order of handlers and fingers too. Events are posted first and delivered when a
 * frame runs, and a held touch is reported as a move even without a new event.
 */
#include "platform/engine/Input.h"
#include "support/HostTest.h"
#include "ui/touch/TouchControl.h"
#include "ui/touch/TouchInputProvider.h"

namespace peldram {
namespace {

using Kind = InputEvent::Kind;

// Writes its calls down as <name><+, ~ or -><finger>@<x>.
struct Recorder : ITouchEvent {
    bool OnTouchBegin(int finger, Vector2 pos) override {
        Note('+', finger, pos);
        return accepts;
    }

    void OnTouchMove(int finger, Vector2 pos) override { Note('~', finger, pos); }
    void OnTouchEnd(int finger, Vector2 pos) override { Note('-', finger, pos); }

    // The record is written before onCall runs, so a handler that throws or unregisters itself
    // still leaves its call behind.
    void Note(char call, int finger, Vector2 pos) {
        *calls += Format("{0}{1}@{2} ", name + call, finger, pos.x);
        if (onCall)
            onCall();
    }

    std::string name;
    std::string* calls = nullptr;
    bool accepts = true;
    std::function<void()> onCall;
};

class TouchTest : public HostTest {
protected:
    TouchTest() {
        // The second Init must change nothing, or calls would show up twice.
        TouchInputProvider::Init();
        TouchInputProvider::Init();
        for (const auto& [handler, name] : {std::pair(a, "a"), {b, "b"}}) {
            handler->name = name;
            handler->calls = &mCalls;
            TouchInputProvider::RegisterTouch(handler);
        }
    }

    // The calls of the next frame.
    std::string Frame() {
        RunFrames();
        return std::exchange(mCalls, {});
    }

    std::string After(Kind kind, int id, float x) {
        Input::Post({.kind = kind, .position = {x, 5}, .id = id});
        return Frame();
    }

    const std::shared_ptr<Recorder> a = std::make_shared<Recorder>(), b = std::make_shared<Recorder>();

private:
    std::string mCalls;
};

TEST_F(TouchTest, EachFingerGoesToTheHandlersThatTookIt) {
    TouchInputProvider::RegisterTouch(a);
    EXPECT_EQ(After(Kind::TouchDown, 4, 10), "a+4@10 b+4@10 ");
    a->accepts = false;
    // The refusal counts for the new finger alone; a keeps finger 4, which it took earlier.
    EXPECT_EQ(After(Kind::TouchDown, 7, 20), "a~4@10 b~4@10 a+7@20 b+7@20 ");
    EXPECT_EQ(After(Kind::TouchUp, 4, 11), "a-4@11 b-4@11 b~7@20 ");
    EXPECT_EQ(After(Kind::TouchCancel, 7, 21), "b-7@21 ");
    EXPECT_EQ(After(Kind::TouchDown, 4, 30), "a+4@30 b+4@30 ");
    EXPECT_EQ(After(Kind::TouchMove, 4, 31), "b~4@31 ");
}

TEST_F(TouchTest, MouseButtonsAreFingersWhileNothingTouches) {
    TouchInputProvider::UnregisterTouch(b);
    EXPECT_EQ(After(Kind::MouseDown, 1, 10), "a+1@10 ");
    EXPECT_EQ(After(Kind::MouseMove, 0, 12), "a~1@12 ");
    EXPECT_EQ(After(Kind::TouchDown, 5, 50), "a+5@50 ");
    // A button released during a touch is held back. Its end comes in the frame after the touch
    // has ended, at the mouse's place of 12.
    EXPECT_EQ(After(Kind::MouseUp, 1, 12), "a~5@50 ");
    EXPECT_EQ(After(Kind::TouchUp, 5, 50), "a-5@50 ");
    EXPECT_EQ(Frame(), "a-1@12 ");
    EXPECT_EQ(Frame(), "");
}

TEST_F(TouchTest, HandlersMayLeaveOrThrowInsideACall) {
    After(Kind::TouchDown, 0, 1);
    a->onCall = [] { throw std::runtime_error("handler failed"); };
    // The exception also ends this frame's calls, so b hears nothing.
    EXPECT_EQ(Frame(), "a~0@1 ");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("handler failed")));

    a->onCall = [&] { TouchInputProvider::UnregisterTouch(a); };
    EXPECT_EQ(Frame(), "a~0@1 b~0@1 ");
    TouchInputProvider::RegisterTouch(a);
    // Registering again puts a behind b and does not give back the finger it had.
    EXPECT_EQ(After(Kind::TouchUp, 0, 1), "b-0@1 ");
    EXPECT_EQ(After(Kind::TouchDown, 0, 2), "b+0@2 a+0@2 ");
    EXPECT_EQ(Frame(), "b~0@2 ");
}

TEST(TouchControl, FollowsOneFingerThatComesDownOnItsBoard) {
    TouchControl control({10, 10, 20, 20});
    EXPECT_FALSE(control.OnTouchBegin(0, {5, 15}));
    EXPECT_TRUE(control.OnTouchBegin(1, {15, 15}));
    control.OnTouchEnd(0, {});
    // The end of finger 0 did not free the control, which still follows finger 1.
    EXPECT_FALSE(control.OnTouchBegin(2, {15, 15}));
    control.OnTouchEnd(1, {});
    EXPECT_TRUE(control.OnTouchBegin(2, {15, 15}));
}

} // namespace
} // namespace peldram
