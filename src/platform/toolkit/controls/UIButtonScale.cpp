/*
 * Keeps two pointer flags and, whenever one changes, starts a UIScaleTween towards the rest scale
 * times the matching factor. Targets are worked out from restScale and not from the present scale,
 * so interrupted tweens do not add up.
 */
#include "platform/toolkit/controls/UIButtonScale.h"

#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/controls/UIScaleTween.h"

namespace peldram {

const Type& UIButtonScale::StaticType() {
    static const Type type = Describe<UIButtonScale, Component>("UIButtonScale")
                                 .With("hover", &UIButtonScale::hover)
                                 .With("pressed", &UIButtonScale::pressed)
                                 .With("duration", &UIButtonScale::duration)
                                 .Build();
    return type;
}

void UIButtonScale::NoteRestScale() {
    // Noted once only: a later call may come in the middle of a tween, when the present scale is
    // not the one to return to.
    if (!restScale)
        restScale = transform().LocalScale();
}

// A button that hides its own screen never hears the mouse leave, and would come back swollen.
void UIButtonScale::OnDisabled() {
    const Handle<UIScaleTween> tween = gameObject().GetComponent<UIScaleTween>();
    // With both flags clear, an enabled tween may still be on its way back to rest, so that case
    // needs the reset too.
    if (tween && restScale && (mHovered || mPressed || tween->IsEnabled())) {
        tween->SetEnabled(false);
        transform().SetLocalScale(*restScale);
    }
    mHovered = mPressed = false;
}

void UIButtonScale::OnHover(bool over) {
    if (IsEnabled() && std::exchange(mHovered, over) != over)
        ShowState();
}

void UIButtonScale::OnPress(bool isPressed) {
    if (IsEnabled() && std::exchange(mPressed, isPressed) != isPressed)
        ShowState();
}

void UIButtonScale::ShowState() {
    NoteRestScale();
    const float factor = mPressed ? pressed : mHovered ? hover : 1;
    UIScaleTween::Begin(gameObject(), *restScale * Vector3(factor, factor, 1), duration);
}

} // namespace peldram
