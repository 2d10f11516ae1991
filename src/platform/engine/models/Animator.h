// The animation controller: it knows which state it was put in, at what time and with what parameters, and moves
// nothing. There is one layer.
#pragma once

#include "platform/engine/models/Animation.h"

#include <map>

namespace peldram {

class AnimatorController final : public Asset {
public:
    PELDRAM_TYPE

    // The first is the initial state.
    std::vector<AnimationState> states;
};

class Animator final : public Component {
public:
    PELDRAM_TYPE

    // An unknown state is a warning and changes nothing. The time runs from 0 at the state's start to 1 at its end.
    void Play(std::string_view state, float normalizedTime = 0);
    // Back to the initial state, without parameters.
    void Rebind();

    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;

    // Null without a controller or without states.
    const AnimationState* CurrentState() const;
    // In seconds; 0 without a clip.
    float CurrentStateLength() const;
    float NormalizedTime() const { return mNormalizedTime; }

    Strong<AnimatorController> controller;
    float speed = 1;

private:
    std::size_t mState = 0;
    float mNormalizedTime = 0;
    std::map<std::string, float, std::less<>> mParameters;
};

} // namespace peldram
