// Turns SDL's mouse, finger, key and text events into the engine's input.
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

private:
    using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

    void PostFinger(const SDL_TouchFingerEvent& event);

    // The index is the engine's finger id. As on a phone, a new finger takes the lowest free one.
    std::vector<std::optional<Finger>> mFingers;
};

} // namespace peldram
