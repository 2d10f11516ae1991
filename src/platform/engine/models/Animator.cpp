/*
 * Remembers the current state of a controller as an index, with a time and a set of named numbers.
 * Play finds the index by name, CurrentState turns it back into a state, and CurrentStateLength
 * goes on from there to the clip.
 */
#include "platform/engine/models/Animator.h"

#include "core/Log.h"
#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& AnimatorController::StaticType() {
    static const Type type = Describe<AnimatorController, Asset>("CorvaneEngine.AnimatorController")
                                 .With("states", &AnimatorController::states)
                                 .Build();
    return type;
}

const Type& Animator::StaticType() {
    static const Type type = Describe<Animator, Component>("CorvaneEngine.Animator")
                                 .With("controller", &Animator::controller)
                                 .With("speed", &Animator::speed)
                                 .Build();
    return type;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    // Without a controller the loop doesn't run, so the call ends in the warning too. Of several
    // states with the same name the first wins.
    for (std::size_t i = 0; controller && i < controller->states.size(); ++i) {
        if (controller->states[i].name == state) {
            mState = i;
            mNormalizedTime = normalizedTime;
            return;
        }
    }
    EngineLog::LogWarning("the animator of {0} has no state \"{1}\"", Name(), state);
}

void Animator::Rebind() {
    mState = 0;
    mNormalizedTime = 0;
    mParameters.clear();
}

void Animator::SetFloat(std::string_view parameter, float value) {
    mParameters[std::string(parameter)] = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto found = mParameters.find(parameter);
    // A parameter that was never set reads as 0.
    return found == mParameters.end() ? 0 : found->second;
}

const AnimationState* Animator::CurrentState() const {
    // The index is checked on each call because the controller or its states can change after
    // Play. An index of 3 gives null once only two states are left.
    return controller && mState < controller->states.size() ? &controller->states[mState] : nullptr;
}

float Animator::CurrentStateLength() const {
    const AnimationState* const state = CurrentState();
    return state && state->clip ? state->clip->length : 0;
}

} // namespace peldram
