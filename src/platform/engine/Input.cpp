/*
 * Turns the queue of posted events into one steady picture of touches, mouse, keys and text for
 * each frame. BeginFrame clears what lasts a single frame, then applies events from the front
 * until one is refused. An event is refused when it would blur something this frame already shows,
 * as a release would its own press. It and everything behind it then wait, so events keep their
 * order.
 */
#include "platform/engine/Input.h"

#include "core/Text.h"

#include <algorithm>
#include <utility>

namespace peldram {
namespace {

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

} // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> kNames[] = {
        {"backspace", Key::Backspace}, {"tab", Key::Tab},     {"return", Key::Return},
        {"escape", Key::Escape},       {"space", Key::Space}, {"delete", Key::Delete},
        {"left", Key::Left},           {"right", Key::Right}, {"up", Key::Up},
        {"down", Key::Down},           {"home", Key::Home},   {"line-start", Key::LineStart},
        {"line-end", Key::LineEnd},    {"menu", Key::Menu},
    };
    // A letter is known by having two cases: "A" gives Key('a') and "7" gives Key('7'), while "-"
    // goes on to the table and finds nothing.
    if (name.size() == 1 && (IsDigit(name[0]) || ToLower(name[0]) != ToUpper(name[0])))
        return Key(ToLower(name[0]));
    for (const auto& [known, key] : kNames) {
        if (EqualsIgnoreCase(name, known))
            return key;
    }
    return std::nullopt;
}

bool Input::Button::Set(bool down) {
    if (changed)
        return false;
    // A press while held is a change, which lets a repeating key show; a release of something not
    // held is none. When a press and its release are queued together, the press sets changed, so
    // the release is refused until the next frame.
    changed = down || held;
    held = down;
    return true;
}

Input::Button Input::Mouse(int button) {
    return button >= 0 && button < kMouseButtons ? Current().mMouse[button] : Button();
}

void Input::BeginFrame() {
    std::erase_if(mTouches, IsOver);
    for (Touch& touch : mTouches)
        touch = {touch.fingerId, touch.position, Vector2(0), TouchPhase::Stationary};
    for (Button& button : mMouse)
        button.changed = false;
    for (Button& key : mKeys)
        key.changed = false;
    mWheel = 0;
    mTypedText.clear();

    auto waiting = mQueue.begin();
    while (waiting != mQueue.end() && Apply(*waiting))
        ++waiting;
    mQueue.erase(mQueue.begin(), waiting);
}

bool Input::Apply(const InputEvent& event) {
    using enum InputEvent::Kind;
    switch (event.kind) {
    case TouchDown:
    case TouchMove:
    case TouchUp:
    case TouchCancel:
        return ApplyTouch(event);
    case MouseDown:
    case MouseMove:
    case MouseUp:
        return ApplyMouse(event);
    case Wheel:
        mWheel += event.wheel;
        return true;
    // Within a frame the order of keys and text is lost, so typing and editing take turns.
    case KeyDown:
        return mTypedText.empty() && mKeys[static_cast<int>(event.key)].Set(true);
    case KeyUp:
        return mKeys[static_cast<int>(event.key)].Set(false);
    case Text:
        if (std::ranges::any_of(mKeys, [](Button key) { return key.changed && key.held; }))
            return false;
        mTypedText += event.text;
        return true;
    }
    return true;
}

bool Input::ApplyTouch(const InputEvent& event) {
    const auto touch = std::ranges::find(mTouches, event.id, &Touch::fingerId);
    if (touch == mTouches.end()) {
        if (event.kind == InputEvent::Kind::TouchDown)
            mTouches.push_back({event.id, event.position});
        // An event for a finger that is not down is used up without effect; refusing it would
        // block the queue for good.
        return true;
    }
    // A new touch shows Began for a whole frame, and a finger that lands again under the same id
    // waits until BeginFrame has dropped the ended touch.
    if (touch->phase == TouchPhase::Began || IsOver(*touch))
        return false;

    // Moves within a frame add up: from x 10 to 14 and then to 20 leaves a delta of 10. A lift can
    // carry a last move too, and Ended then replaces Moved.
    touch->deltaPosition += event.position - touch->position;
    if (std::exchange(touch->position, event.position) != event.position)
        touch->phase = TouchPhase::Moved;
    if (event.kind == InputEvent::Kind::TouchUp)
        touch->phase = TouchPhase::Ended;
    if (event.kind == InputEvent::Kind::TouchCancel)
        touch->phase = TouchPhase::Canceled;
    return true;
}

bool Input::ApplyMouse(const InputEvent& event) {
    // A click is seen where it happened: the pointer moves on only in the next frame.
    if (event.position != mMousePosition && std::ranges::any_of(mMouse, &Button::changed))
        return false;
    // An event for a button outside the array only moves the pointer.
    const bool isButton = event.kind != InputEvent::Kind::MouseMove && event.id >= 0 && event.id < kMouseButtons;
    if (isButton && !mMouse[event.id].Set(event.kind == InputEvent::Kind::MouseDown))
        return false;
    mMousePosition = event.position;
    return true;
}

} // namespace peldram
