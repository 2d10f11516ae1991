// Makes its object draggable. For the length of a drag the object is lifted under the drag root and lets pointers
// through; then it returns to its station, the place where it stood, unless the release callback decides otherwise.
#pragma once

#include "platform/engine/graphics/Ray.h"
#include "platform/toolkit/input/PointerReceiver.h"
#include "ui/input/InteractableComponent.h"

namespace peldram {

class DragDropItem final : public InteractableComponent, public PointerReceiver {
public:
    PELDRAM_TYPE

    // The object's item, added if need be.
    static Handle<DragDropItem> GetScript(GameObject& go) { return go.GetOrAddComponent<DragDropItem>(); }

    // Whether it is under the drag root.
    bool Staying() const;
    // Makes the point its station. With `constraint` that takes a home parent that clips, and the point is moved until
    // the whole item shows.
    void SnapToStation(Vector3 worldPos, bool constraint);
    // Sends a staying item home.
    void RecycleStation();
    // Ends a drag in progress as if it had been released over `surface`, which may be null.
    void StopDragging(Handle<GameObject> surface);
    // Empties both callbacks, which releases their script functions.
    void ClearScriptFunc();

    // The item does not make up for the travel that it took to start the drag, which would be a jump.
    bool smoothDragStart = true;
    // A release leaves it under the drag root.
    bool StayWhenRelease = false;
    // A release over nothing moves its station there, with constraint.
    bool StayDragFree = false;

    std::function<void(Handle<GameObject> item)> onDragDropStart;
    // Only for a release over some object, and before the item goes home.
    std::function<void(Handle<GameObject> item, Handle<GameObject> surface)> onDragDropRelease;

private:
    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;

    void OnDisabled() override;
    void OnFocus(bool focused) override;
    void OnDestroyed() override { ClearScriptFunc(); }

    bool IsDraggingPointer() const;
    std::optional<Vector3> PointOnPlane(Vector2 screen) const;
    void StartDragging();
    void GoHome();

    bool mPressed = false;
    bool mIsDragging = false;
    std::optional<int> mDragID;
    Vector2 mDragStartOffset{};
    // The pointer is followed on this plane, where it was last at mLastPos.
    Plane mPlane;
    Vector3 mLastPos{};

    // The home parent, and the station in its space. There is no station before the first drag.
    Handle<Transform> mParent;
    std::optional<Vector3> mBasedStation;
};

} // namespace peldram
