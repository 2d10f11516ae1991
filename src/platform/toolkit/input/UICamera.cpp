/*
 * Registers enabled cameras with HitTester and gives receivers a static view of the state that
 * PointerDispatcher holds. Nothing is stored here apart from the two thresholds, so the answers
 * change as each pointer is dealt with.
 */
#include "platform/toolkit/input/UICamera.h"

#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/input/PointerDispatcher.h"

namespace peldram {

const Type& UICamera::StaticType() {
    static const Type type = Describe<UICamera, Component>("UICamera")
                                 .With("dragThreshold", &UICamera::dragThreshold)
                                 .With("clickThreshold", &UICamera::clickThreshold)
                                 .Build();
    return type;
}

PointerHit UICamera::Raycast(Vector2 screen) {
    // A separate query: it leaves the hovered object and the last hit point as they are.
    return HitTester::Current().HitTest(screen);
}

Pointer* UICamera::CurrentPointer() {
    return PointerDispatcher::Current().CurrentPointer();
}

Handle<Camera> UICamera::CurrentCamera() {
    const Handle<UICamera> camera = PointerDispatcher::Current().LastHit().camera;
    // Null if no camera was named by the last hit, or if its object has no Camera.
    return camera ? camera->GetCamera() : Handle<Camera>();
}

Handle<GameObject> UICamera::HoveredObject() {
    return PointerDispatcher::Current().LastHit().object;
}

Vector3 UICamera::LastHitPoint() {
    return PointerDispatcher::Current().LastHit().point;
}

Handle<GameObject> UICamera::SelectedObject() {
    return PointerDispatcher::Current().Selected();
}

void UICamera::SetSelectedObject(Handle<GameObject> object) {
    // The old and the new object hear OnSelect before this returns.
    PointerDispatcher::Current().Select(object);
}

void UICamera::OnEnabled() {
    HitTester::Current().cameras.emplace_back(this);
}

void UICamera::OnDisabled() {
    std::erase(HitTester::Current().cameras, Handle<UICamera>(this));
}

} // namespace peldram
