/*
 * Moves the scale along a smooth curve from where it was at Begin to the target. Begin reuses a
 * running tween and starts it over from the present scale, so a change of target causes no jump.
 */
#include "platform/toolkit/controls/UIScaleTween.h"

#include "platform/engine/Time.h"
#include "platform/engine/objects/Fields.h"

#include <glm/common.hpp>

namespace peldram {

const Type& UIScaleTween::StaticType() {
    static const Type type = Describe<UIScaleTween, Component>("UIScaleTween")
                                 .With("from", &UIScaleTween::mFrom)
                                 .With("to", &UIScaleTween::mTo)
                                 .With("duration", &UIScaleTween::mDuration)
                                 .Build();
    return type;
}

void UIScaleTween::Begin(GameObject& object, Vector3 to, float duration) {
    UIScaleTween& tween = *object.GetOrAddComponent<UIScaleTween>();
    tween.mFrom = object.transform().LocalScale();
    tween.mTo = to;
    tween.mDuration = duration;
    tween.mElapsed = 0;
    tween.SetEnabled(true);
}

void UIScaleTween::OnFrame() {
    mElapsed += Time::UnscaledDelta();
    // A duration of 0 fails this test at once and goes straight to the target, which also keeps
    // smoothstep from getting two equal edges. A quarter of the way through, the eased share is
    // about 0.16.
    if (mElapsed < mDuration)
        return transform().SetLocalScale(Lerp(mFrom, mTo, glm::smoothstep(0.f, mDuration, mElapsed)));
    transform().SetLocalScale(mTo);
    SetEnabled(false);
}

} // namespace peldram
