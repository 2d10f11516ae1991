#include "platform/desktop/InputTranslator.h"

#include "platform/engine/Screen.h"

#include <algorithm>
#include <cmath>

namespace peldram {
namespace {

using Kind = InputEvent::Kind;

// The pinch's fingers, which no device has. They touch beside the screen, where they press nothing: the board reads
// only how far apart they are.
constexpr SDL_TouchID kPinchTouch = -2;
constexpr Vector2 kPinchCentre{-1000, -1000};
constexpr float kPinchGap = 200;
// The board takes a step for a change of more than 8 pixels in a frame, and less than 100.
constexpr float kPinchStep = 16;
constexpr float kMostPinchNotches = 10;

// From fractions of the window, counted from the top left.
Vector2 ToScreen(Vector2 fraction) {
    return Vector2(fraction.x, 1 - fraction.y) * Vector2(Screen::Width(), Screen::Height());
}

// The middle of the window's cell, so that the top row is still inside the screen.
Vector2 MousePosition(int x, int y, Vector2 windowSize) {
    return ToScreen((Vector2(x, y) + 0.5f) / windowSize);
}

void PostButton(const SDL_MouseButtonEvent& event, Vector2 windowSize) {
    constexpr Uint8 kButtons[Input::kMouseButtons] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const Uint8* button = std::ranges::find(kButtons, event.button);
    if (button != std::end(kButtons)) {
        Input::Post({.kind = event.state == SDL_PRESSED ? Kind::MouseDown : Kind::MouseUp,
                     .position = MousePosition(event.x, event.y, windowSize),
                     .id = static_cast<int>(button - kButtons)});
    }
}

std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_APPLICATION:
        return Key::Menu;
    case SDLK_HOME:
        return Key::LineStart;
    case SDLK_END:
        return Key::LineEnd;
    case SDLK_AC_HOME:
        return Key::Home;
    case SDLK_AC_BACK:
        return Key::Escape;
    default:
        // The keys that the engine knows have the same names in SDL.
        return KeyFromName(SDL_GetKeyName(code));
    }
}

void PostKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = ToKey(event.keysym.sym);
    if (key)
        Input::Post({.kind = event.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp, .key = *key});
}

} // namespace

void InputTranslator::Post(const SDL_Event& event, Vector2 windowSize) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return Input::Post(
            {.kind = Kind::MouseMove, .position = MousePosition(event.motion.x, event.motion.y, windowSize)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return PostButton(event.button, windowSize);
    case SDL_MOUSEWHEEL:
        return PostWheel(event.wheel);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return PostFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return PostKey(event.key);
    case SDL_TEXTINPUT:
        return Input::Post({.kind = Kind::Text, .text = event.text.text});
    }
}

int InputTranslator::TakeSlot(Finger finger) {
    auto slot = std::ranges::find(mFingers, std::optional<Finger>());
    if (slot == mFingers.end())
        slot = mFingers.emplace(slot);
    *slot = finger;
    return static_cast<int>(slot - mFingers.begin());
}

void InputTranslator::PostFinger(const SDL_TouchFingerEvent& event) {
    const Finger finger(event.touchId, event.fingerId);
    const auto slot = std::ranges::find(mFingers, std::optional(finger));
    const Vector2 position = ToScreen({event.x, event.y});
    if (slot == mFingers.end()) {
        if (event.type == SDL_FINGERDOWN)
            Input::Post({.kind = Kind::TouchDown, .position = position, .id = TakeSlot(finger)});
        return;
    }
    const Kind kind = event.type == SDL_FINGERUP ? Kind::TouchUp : Kind::TouchMove;
    if (kind == Kind::TouchUp)
        slot->reset();
    Input::Post({.kind = kind, .position = position, .id = static_cast<int>(slot - mFingers.begin())});
}

void InputTranslator::PostWheel(const SDL_MouseWheelEvent& event) {
    if (SDL_GetModState() & KMOD_CTRL)
        mPinchNotches = std::clamp(mPinchNotches + event.preciseY, -kMostPinchNotches, kMostPinchNotches);
    else
        Input::Post({.kind = Kind::Wheel, .wheel = event.preciseY});
}

void InputTranslator::EndEvents() {
    if (!mPinch) {
        if (std::abs(mPinchNotches) >= 1) {
            mPinch = Pinch{{TakeSlot({kPinchTouch, 0}), TakeSlot({kPinchTouch, 1})}, kPinchGap};
            PostPinch(Kind::TouchDown);
        }
        return;
    }
    // A move in the same frame as the touch or the lift would be lost.
    if (!IsPinchSeen())
        return;
    if (std::abs(mPinchNotches) >= 1) {
        const float direction = mPinchNotches > 0 ? 1.f : -1.f;
        mPinchNotches -= direction;
        mPinch->gap += direction * kPinchStep;
        return PostPinch(Kind::TouchMove);
    }
    // Lifted as a phone cancels a touch, so that nothing counts it as a tap.
    PostPinch(Kind::TouchCancel);
    for (const int finger : mPinch->fingers)
        mFingers[static_cast<std::size_t>(finger)].reset();
    mPinch.reset();
}

void InputTranslator::PostPinch(InputEvent::Kind kind) const {
    for (int side = 0; side < 2; ++side) {
        const Vector2 offset((side ? 0.5f : -0.5f) * mPinch->gap, 0);
        Input::Post({.kind = kind, .position = kPinchCentre + offset, .id = mPinch->fingers[side]});
    }
}

bool InputTranslator::IsPinchSeen() const {
    return std::ranges::all_of(mPinch->fingers, [&](int finger) {
        const auto touch = std::ranges::find(Input::Touches(), finger, &Touch::fingerId);
        const float side = finger == mPinch->fingers[1] ? 0.5f : -0.5f;
        return touch != Input::Touches().end() && touch->position == kPinchCentre + Vector2(side * mPinch->gap, 0);
    });
}

} // namespace peldram
