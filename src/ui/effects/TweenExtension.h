// Tweens for UI objects. Each first completes the tweens that are running on its object, without their callbacks, so
// that it starts from where they would have ended.
#pragma once

#include "platform/tween/Tweens.h"

namespace peldram {

class GameObject;
class UIElement;
class UIWidget;

struct TweenExtension {
    // A widget or a panel.
    static Tween& DOFade(UIElement& element, float endAlpha, float duration);
    static Tween& DOColor(UIWidget& widget, Color endColor, float duration);
    // To the local position (0, y, 0).
    static Tween& SlideY(Transform& transform, float y, float duration, Ease ease = Ease::OutQuad,
                         float easeParameter = 1.7f);
    // To `z` degrees about the z axis.
    static Tween& Rotate(GameObject& object, float z, float duration);
    static Tween& DOSpritePunch(GameObject& object, Vector3 punch, float duration);
};

} // namespace peldram
