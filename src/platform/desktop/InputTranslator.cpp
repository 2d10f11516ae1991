#include "platform/desktop/InputTranslator.h"

#include "platform/engine/Screen.h"

#include <algorithm>

namespace peldram {
namespace {

using Kind = InputEvent::Kind;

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
        return Input::Post({.kind = Kind::Wheel, .wheel = event.wheel.preciseY});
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

void InputTranslator::PostFinger(const SDL_TouchFingerEvent& event) {
    const std::optional<Finger> finger = Finger(event.touchId, event.fingerId);
    auto slot = std::ranges::find(mFingers, finger);
    Kind kind = event.type == SDL_FINGERUP ? Kind::TouchUp : Kind::TouchMove;
    if (slot == mFingers.end()) {
        if (event.type != SDL_FINGERDOWN)
            return;
        kind = Kind::TouchDown;
        slot = std::ranges::find(mFingers, std::optional<Finger>());
        if (slot == mFingers.end())
            slot = mFingers.emplace(slot);
    }
    *slot = kind == Kind::TouchUp ? std::nullopt : finger;
    Input::Post(
        {.kind = kind, .position = ToScreen({event.x, event.y}), .id = static_cast<int>(slot - mFingers.begin())});
}

} // namespace peldram
