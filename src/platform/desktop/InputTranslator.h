// Turns SDL's mouse, finger, key and text events into the engine's input.
//
// A mouse cannot pinch, so Ctrl with the wheel makes the pinch that a phone would send: two fingers go down, spread
// apart (the wheel turned up) or come together by one step for each notch, a frame at a time, and are lifted.
#pragma once

#include "platform/engine/Input.h"

#include <SDL_events.h>

#include <optional>
#include <vector>

namespace peldram {

class InputTranslator {
public:
    // Events of other kinds are ignored. The window's size is in the units of mouse events, which on a high-density
    // display are larger than the screen's pixels.
    void Post(const SDL_Event& event, Vector2 windowSize);
    // Once a frame, after the frame's events: goes on with a pinch.
    void EndEvents();

private:
    using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

    struct Pinch {
        int fingers[2];
        float gap;
    };

    int TakeSlot(Finger finger);
    void PostFinger(const SDL_TouchFingerEvent& event);
    void PostWheel(const SDL_MouseWheelEvent& event);
    void PostPinch(InputEvent::Kind kind) const;
    bool IsPinchSeen() const;

    // The index is the engine's finger id. As on a phone, a new finger takes the lowest free one.
    std::vector<std::optional<Finger>> mFingers;
    // Of the wheel with Ctrl held, not yet pinched.
    float mPinchNotches = 0;
    std::optional<Pinch> mPinch;
};

} // namespace peldram
