/*
 * Follows one pointer from press to drop. A press sets the plane, the start of a drag records the
 * pointer's id and the item's home and lifts the item, and each move shifts it by the distance
 * between two points on that plane. Drag end, release, hiding and loss of focus all lead to
 * StopDragging, which acts only on the first call for a drag. OnDragEnd has to come before the
 * release for a drop to reach its surface, because OnPress ends the drag with none.
 */
#include "ui/input/DragDropItem.h"

#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/UITools.h"
#include "platform/toolkit/drawing/UIPanel.h"
#include "platform/toolkit/input/UICamera.h"
#include "ui/input/DragDropRoot.h"

namespace peldram {

const Type& DragDropItem::StaticType() {
    static const Type type = Describe<DragDropItem, InteractableComponent>("DragDropItem")
                                 .With("smoothDragStart", &DragDropItem::smoothDragStart)
                                 .Build();
    return type;
}

// Without the first test, an object with no parent would count as staying while there is no root.
bool DragDropItem::Staying() const {
    return DragDropRoot::root && transform().Parent() == DragDropRoot::root;
}

void DragDropItem::SnapToStation(Vector3 worldPos, bool constraint) {
    if (!mParent)
        return;
    const Vector3 point = mParent->InverseTransformPoint(worldPos);
    if (!constraint) {
        mBasedStation = point;
        return;
    }
    const Handle<UIPanel> panel = mParent->gameObject().GetComponent<UIPanel>();
    if (panel && panel->Clips()) {
        // The box is the item's half size around the point: with a half width of 50 and a panel
        // edge at x = 500, a point at 480 would reach 530 and is moved to 450. Without a clipping
        // panel the old station stands.
        const Vector3 extents = UITools::RelativeWidgetBounds(transform()).Extents();
        mBasedStation = point + panel->ConstrainOffset(point - extents, point + extents);
    }
}

void DragDropItem::RecycleStation() {
    StayWhenRelease = false;
    GoHome();
}

void DragDropItem::StopDragging(Handle<GameObject> surface) {
    if (!std::exchange(mIsDragging, false))
        return;
    SetInteractable(true);

    // An object that is on its way out has nowhere to land.
    const Handle<GameObject> item = gameObject();
    if (item->IsBeingDestroyed())
        return;
    if (!surface && StayDragFree)
        SnapToStation(transform().Position(), true);
    else if (const auto callback = onDragDropRelease; surface && callback)
        callback(item, surface);

    // Tested after the callback, which may have destroyed the item or set StayWhenRelease.
    if (item && !StayWhenRelease)
        GoHome();
}

void DragDropItem::OnPress(bool pressed) {
    // A second finger that comes or goes must not strand the item in the middle of a drag.
    if (UICamera::CurrentPointer()->IsOtherButton() || (mIsDragging && !IsDraggingPointer()))
        return;
    if (pressed && !mPressed)
        mPlane = {transform().TransformDirection({0, 0, -1}), UICamera::LastHitPoint()};
    mPressed = pressed;
    mDragID.reset();
    StopDragging(nullptr);
}

void DragDropItem::OnDragStart() {
    const Pointer& pointer = *UICamera::CurrentPointer();
    if (pointer.IsOtherButton() || !IsEnabled() || !mPressed || mIsDragging)
        return;
    mDragID = pointer.id;
    // If the press was at x = 100 and the drag starts at 110, the offset is 10, so a move to 112
    // counts as 2 on the screen; without the offset it would count as 12.
    mDragStartOffset = smoothDragStart ? pointer.totalDelta : Vector2(0);
    // From where this pointer was pressed, which need not be the one that came first.
    mLastPos = PointOnPlane(pointer.position - pointer.totalDelta).value_or(mPlane.point);
    StartDragging();
}

void DragDropItem::OnDrag(Vector2 /*delta*/) {
    if (!IsEnabled() || !IsDraggingPointer())
        return;
    Pointer& pointer = *UICamera::CurrentPointer();
    pointer.clickNotification = ClickNotification::None;
    // When the ray misses the plane, mLastPos stays, so the next hit makes up the whole way.
    const std::optional<Vector3> point = PointOnPlane(pointer.position - mDragStartOffset);
    if (mIsDragging && point)
        transform().SetPosition(transform().Position() + (*point - std::exchange(mLastPos, *point)));
}

void DragDropItem::OnDragEnd() {
    if (IsEnabled() && IsDraggingPointer())
        StopDragging(UICamera::HoveredObject());
}

// No release reaches a hidden object, so the press has to be forgotten here.
void DragDropItem::OnDisabled() {
    mPressed = false;
    StopDragging(UICamera::HoveredObject());
}

void DragDropItem::OnFocus(bool focused) {
    if (!focused)
        StopDragging(nullptr);
}

void DragDropItem::ClearScriptFunc() {
    onDragDropStart = nullptr;
    onDragDropRelease = nullptr;
}

// An empty mDragID equals no id, so this is false until a drag has started.
bool DragDropItem::IsDraggingPointer() const {
    return mDragID == UICamera::CurrentPointer()->id;
}

std::optional<Vector3> DragDropItem::PointOnPlane(Vector2 screen) const {
    const Handle<Camera> camera = UICamera::CurrentCamera();
    if (!camera)
        return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screen);
    const std::optional<float> distance = mPlane.Raycast(ray);
    return distance ? std::optional(ray.GetPoint(*distance)) : std::nullopt;
}

void DragDropItem::StartDragging() {
    mIsDragging = true;
    // With its own collider off, the item does not hide the surface under the pointer from the
    // drop.
    SetInteractable(false);
    // A staying item keeps its earlier home. Otherwise the drag root would become its home, and
    // RecycleStation could not bring it back.
    if (!Staying()) {
        mParent = transform().Parent();
        mBasedStation = transform().LocalPosition();
        if (DragDropRoot::root)
            transform().SetParent(DragDropRoot::root);
    }
    transform().SetLocalPosition({Vector2(transform().LocalPosition()), 0});
    if (const auto callback = onDragDropStart)
        callback(gameObject());
}

void DragDropItem::GoHome() {
    if (!mBasedStation)
        return;
    Transform& item = transform();
    if (item.Parent() != mParent)
        item.SetParent(mParent);
    item.SetLocalPosition({Vector2(*mBasedStation), 0});
    item.SetLocalEulerAngles(Vector3(0));
}

} // namespace peldram
