// Finds what lies under a point of the screen: of the colliders there, the one whose object is drawn on top. What is
// clipped away, faded out, on an unseen layer or beyond the camera's far plane is not there.
//
// A collider is as deep as its object's widget, or else as the lowest widget below it; with neither it lies under every
// widget of its panel. Of two equally deep the nearer wins, and then the newer.
#pragma once

#include "core/Service.h"
#include "platform/toolkit/input/Collider.h"
#include "platform/toolkit/input/UICamera.h"

namespace peldram {

class HitTester : public Service<HitTester> {
public:
    // Asks the cameras from the last drawn to the first. Without a hit the result still names the top camera.
    PointerHit HitTest(Vector2 screen);

    // The enabled ones; they add and remove themselves.
    std::vector<Handle<Collider>> colliders;
    std::vector<Handle<UICamera>> cameras;

private:
    PointerHit HitTest(UICamera& eventCamera, Vector2 screen) const;
};

} // namespace peldram
