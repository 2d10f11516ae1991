/*
 * A tween's id is the object it changes, and that id is what the next call's Complete looks for.
 * SlideY and Rotate both use the transform, so starting one finishes the other. Each helper
 * returns the new tween, so a caller can chain further settings onto it.
 */
#include "ui/effects/TweenExtension.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/toolkit/drawing/UIWidget.h"

namespace peldram {

Tween& TweenExtension::DOFade(UIElement& element, float endAlpha, float duration) {
    Tweens::Complete(element);
    return Tweens::To(element, &UIElement::Alpha, &UIElement::SetAlpha, endAlpha, duration).SetId(element);
}

Tween& TweenExtension::DOColor(UIWidget& widget, Color endColor, float duration) {
    Tweens::Complete(widget);
    return Tweens::To(widget, &UIWidget::GetColor, &UIWidget::SetColor, endColor, duration).SetId(widget);
}

Tween& TweenExtension::SlideY(Transform& transform, float y, float duration, Ease ease, float easeParameter) {
    Tweens::Complete(transform);
    // All three axes are driven: from (40, 10, 0), a slide to y = 100 ends at (0, 100, 0).
    return Tweens::LocalMove(transform, {0, y, 0}, duration).SetEase(ease, easeParameter).SetId(transform);
}

Tween& TweenExtension::Rotate(GameObject& object, float z, float duration) {
    Tweens::Complete(object.transform());
    return Tweens::LocalRotate(object.transform(), {0, 0, z}, duration).SetId(object.transform());
}

Tween& TweenExtension::DOSpritePunch(GameObject& object, Vector3 punch, float duration) {
    Tweens::Complete(object.transform());
    return Tweens::PunchPosition(object.transform(), punch, duration, 0, 1);
}

} // namespace peldram
