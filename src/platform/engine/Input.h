// Touches, the mouse, keys and typed text, as they stand in this frame. Devices, input files and tests all feed it
// through Post. Positions are screen pixels from the bottom left.
#pragma once

#include "core/Math.h"
#include "core/Service.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace peldram {

// A letter or digit key is its lower-case character: Key('a'), Key('7').
enum class Key : std::uint8_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left,
    Right,
    Up,
    Down,
    LineStart,
    LineEnd,
    // These two, and Escape for "back", are a phone's system keys.
    Home,
    Menu,
};

// "escape", "a", "7" and so on, in any letter case.
std::optional<Key> KeyFromName(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseDown,
        MouseMove,
        MouseUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text
    };

    Kind kind = Kind::MouseMove;
    Vector2 position{};
    // The finger, or the mouse button: 0 left, 1 right, 2 middle.
    int id = 0;
    // Notches; up is positive.
    float wheel = 0;
    Key key = Key::None;
    std::string text;
};

class Input : public Service<Input> {
public:
    static constexpr int kMouseButtons = 3;

    // Takes effect in the next frame. A press and its release never share a frame, so no quick tap is lost.
    static void Post(InputEvent event) { Current().mQueue.push_back(std::move(event)); }

    static std::span<const Touch> Touches() { return Current().mTouches; }

    static Vector2 MousePosition() { return Current().mMousePosition; }
    static float WheelDelta() { return Current().mWheel; }
    static bool IsMouseHeld(int button) { return Mouse(button).held; }
    static bool WasMousePressed(int button) { return Mouse(button).changed && Mouse(button).held; }
    static bool WasMouseReleased(int button) { return Mouse(button).changed && !Mouse(button).held; }

    static bool IsKeyHeld(Key key) { return State(key).held; }
    // A key that repeats while it is held counts as pressed again.
    static bool WasKeyPressed(Key key) { return State(key).changed && State(key).held; }
    static const std::string& TypedText() { return Current().mTypedText; }

    void BeginFrame();

private:
    struct Button {
        bool held = false;
        bool changed = false;

        bool Set(bool down);
    };

    static Button Mouse(int button);
    static Button State(Key key) { return Current().mKeys[static_cast<int>(key)]; }

    // False when the event has to wait for the next frame.
    bool Apply(const InputEvent& event);
    bool ApplyTouch(const InputEvent& event);
    bool ApplyMouse(const InputEvent& event);

    // Not a deque, which allocates as it goes round.
    std::vector<InputEvent> mQueue;
    std::vector<Touch> mTouches;
    Vector2 mMousePosition{};
    float mWheel = 0;
    Button mMouse[kMouseButtons];
    Button mKeys[static_cast<int>(Key::Menu) + 1];
    std::string mTypedText;
};

} // namespace peldram
