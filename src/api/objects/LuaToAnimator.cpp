// The scene objects' functions for their animation controller.
#include "api/objects/LuaToGameObject.h"
#include "core/Log.h"
#include "platform/engine/models/Animator.h"
#include "script/LuaRgsHelper.h"
#include "ui/bindings/LuaToSceneObject.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

void PlayAnimation(GameObject& self, std::string_view state, std::optional<float> speed) {
    const Handle<Animator> animator = self.GetComponent<Animator>();
    if (!animator) {
        FWDebugUtil::LogError("GO_PlayAnimation err.not find Animator");
        return;
    }
    // Rebinding comes before Play, so that the state starts from a reset controller. The speed is
    // set each time, so that a call without one does not inherit the speed of the call before.
    animator->Rebind();
    animator->SetEnabled(true);
    animator->speed = speed.value_or(1);
    animator->Play(state);
}

// On the object, or on the descendant that the argument at `childPosition` names.
Animator& RequireAnimator(GameObject& self, int childPosition) {
    const Handle<Animator> animator = LuaToSceneObject::GetComponent<Animator>(self, childPosition);
    // The error names argument 1 even when it was the child that had no animator.
    if (!animator)
        ThrowMissingObject(1, Animator::StaticType());
    return *animator;
}

void Play(GameObject& self, std::string_view state) {
    // The state name is argument 2, so the child comes third; Animator_Stop has no state and takes
    // it second.
    Animator& animator = RequireAnimator(self, 3);
    // Animator_Stop only disables the animator, so it has to be enabled again here.
    animator.SetEnabled(true);
    animator.Play(state);
}

void PlayByParam(Animator& animator, std::string_view parameter, float value, std::string_view state, float time) {
    // Set first, so that the state already starts with the parameter's new value.
    animator.SetFloat(parameter, value);
    animator.Play(state, time);
}

} // namespace

void LuaToGameObject::AddAnimatorFunctions() {
    FunctionX("GO_PlayAnimation", PlayAnimation);
    FunctionX("Animator_Play", Play);
    FunctionX("Animator_Stop", [](GameObject& self) { RequireAnimator(self, 2).SetEnabled(false); });
    FunctionX("Animator_PlayByParam", PlayByParam);
    FunctionX("Animator_GetCurrentStateLength", [](Animator& animator) { return animator.CurrentStateLength(); });
}

} // namespace peldram
