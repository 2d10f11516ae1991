// Eases its object to a scale in unscaled time, and then disables itself. Being a component, it is stopped by disabling
// it and is out of reach of whatever kills or completes the object's tweens.
#pragma once

#include "platform/engine/scene/GameObject.h"

namespace peldram {

class UIScaleTween : public Component {
public:
    PELDRAM_TYPE

    // From the present scale, with the object's one scale tween, which is added if need be.
    static void Begin(GameObject& object, Vector3 to, float duration);

private:
    void OnFrame() override;

    Vector3 mFrom{1};
    Vector3 mTo{1};
    float mDuration = 0;
    float mElapsed = 0;
};

} // namespace peldram
