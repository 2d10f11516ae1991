/*
 * Turns the pointer events on one tile into moves of its whole piece. A press claims the pointer
 * in mDragID and lifts the piece, the start of a drag sets the shared draggedItem, and each
 * further event moves the piece along a fixed plane. Release, end of drag, lost focus and hiding
 * can all lead to OnDragDropRelease. It first clears mDragID and mIsDragging through LetGo, so
 * whichever event comes second finds nothing left to do and the piece is not dropped twice.
 */
#include "puzzle/board/CrossBlockWidget.h"

#include "assets/pools/PrefabManager.h"
#include "core/Log.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/UITools.h"
#include "platform/toolkit/input/Collider.h"
#include "platform/toolkit/input/UICamera.h"
#include "puzzle/board/Anagram.h"
#include "puzzle/board/BoxWidgetRoot.h"
#include "puzzle/words/WordSound.h"
#include "tables/GameDefine.h"
#include "ui/input/DragDropRoot.h"

namespace peldram {

const Type& CrossBlockWidget::StaticType() {
    static const Type type = Describe<CrossBlockWidget, Component>("CrossBlockWidget").Build();
    return type;
}

Handle<CrossBlockWidget> CrossBlockWidget::Create(Handle<GameObject> parent2) {
    return PrefabPoolExtensions::Spawn<CrossBlockWidget>(parent2, "addons/lanterns/CrossBlockWidget");
}

void CrossBlockWidget::OnCreated() {
    FindLayers();
    mCollider = gameObject().GetComponent<BoxCollider>();
    SetInteractable(true);
    if (const std::vector<float>& size = GameDefine::Current().clickSize; mCollider && size.size() >= 2)
        mCollider->SetSize({size[0], size[1], 1});
}

void CrossBlockWidget::Recycle() {
    SetDragableState();
    // Has to follow SetDragableState, which switches the collider on. Init switches it on again
    // for the next use, by way of SetPiece.
    SetInteractable(false);
    // Nothing that is still playing may reach into the tile's next use.
    ResetLooks();
    PrefabPoolExtensions::GreenRecycle(gameObject());
}

void CrossBlockWidget::Init(BoxWidgetRoot& piece, BlockPoint cell, int crossIndex, std::string letter) {
    mCell = cell;
    mCrossIndex = crossIndex;
    mLetter = std::move(letter);
    SetPiece(piece);
    // Comes last, because it writes mLetter into the label.
    ResetLooks();
}

void CrossBlockWidget::SetPiece(BoxWidgetRoot& piece) {
    mBoxWidgetRoot = piece;
    SetDragableState();
}

bool CrossBlockWidget::isStaying() const {
    return mBoxWidgetRoot && DragDropRoot::root && mBoxWidgetRoot->transform().Parent() == DragDropRoot::root;
}

bool CrossBlockWidget::IsInteractable() const {
    return mCollider && mCollider->IsEnabled();
}

void CrossBlockWidget::SetInteractable(bool interactable) {
    if (mCollider)
        mCollider->SetEnabled(interactable);
}

void CrossBlockWidget::SetDragableState() {
    // All tiles share draggedItem, so only the one that is dragging may clear it. A tile that is
    // set up for another piece meanwhile must leave it alone.
    if (mIsDragging)
        OnDragDropEnd();
    mDragID.reset();
    SetInteractable(true);
}

std::optional<int> CrossBlockWidget::CurrentPointerId() {
    const Pointer* pointer = UICamera::CurrentPointer();
    return pointer && !pointer->IsOtherButton() ? std::optional(pointer->id) : std::nullopt;
}

bool CrossBlockWidget::GetIsDragable() {
    return Anagram::main && Anagram::main->IsLevelClear();
}

void CrossBlockWidget::OnPress(bool isPressed) {
    if (isPressed && !mDragID && CurrentPointerId() && !GetIsDragable())
        PickUp();
    else if (!isPressed && IsOwnPointer())
        OnDragDropRelease();
}

void CrossBlockWidget::PickUp() {
    if (!mBoxWidgetRoot)
        return FWDebugUtil::LogError(transform().Parent() ? transform().Parent()->Name() : Name());
    // The controller may refuse the piece. This tile is still unchanged then, and with mDragID
    // empty it also ignores the drag events that follow.
    if (!Anagram::main || !Anagram::main->SetDragCurrentRoot(*mBoxWidgetRoot))
        return;

    mDragID = CurrentPointerId();
    mLastPos = UICamera::LastHitPoint();
    mPlane = {transform().TransformDirection({0, 0, -1}), mLastPos};
    // Set before Lift, which measures in the piece's own space and converts the result with its
    // scale.
    mBoxWidgetRoot->transform().SetLocalScale(Vector3(1));
    Lift();
    WordSound::Play(WordSound::PICKUP);
    if (DragDropRoot::root && !isStaying())
        mBoxWidgetRoot->transform().SetParent(DragDropRoot::root);
}

// Centres the piece above the finger, which would otherwise cover its letters. The move is made in world space, because
// under the drag root the piece of a zoomed board is not at its parent's scale.
void CrossBlockWidget::Lift() {
    Transform& piece = mBoxWidgetRoot->transform();
    const Bounds bounds = UITools::RelativeWidgetBounds(piece);
    // The point of the piece that has to lie under the finger. With the lower edge at -40 and a
    // tapOffset of 30 it is at -70, so the edge ends up 30 of the piece's units above the finger.
    // The shift is worked out from mLastPos each time, so no error builds up during a drag.
    const Vector3 grip{bounds.Center().x, bounds.min.y - GameDefine::Current().tapOffset, bounds.Center().z};
    const Vector3 shift = mLastPos - piece.TransformPoint(grip);
    piece.SetPosition(piece.Position() + shift);
}

void CrossBlockWidget::OnDragStart() {
    if (IsEnabled() && IsOwnPointer())
        StartDragging();
}

void CrossBlockWidget::StartDragging() {
    mDragStartOffset = UICamera::CurrentPointer()->totalDelta;
    mIsDragging = true;
    draggedItem = mBoxWidgetRoot;
    // Switches off the colliders of all the piece's letters, this one included. LetGo switches
    // them on again at the release.
    mBoxWidgetRoot->SwitchCrash(false);
}

void CrossBlockWidget::OnDragDropEnd() {
    mIsDragging = false;
    draggedItem = nullptr;
}

void CrossBlockWidget::OnDrag(Vector2 /*delta*/) {
    if (!mIsDragging || !IsOwnPointer())
        return;
    Pointer& pointer = *UICamera::CurrentPointer();
    pointer.clickNotification = ClickNotification::None;

    // For a press at (100, 100) and a drag that begins at (112, 105) the offset is (12, 5), so the
    // ray first goes through (100, 100) and the piece starts from where it was picked up.
    const Ray ray = UICamera::CurrentCamera()->ScreenPointToRay(pointer.position - mDragStartOffset);
    const auto distance = mPlane.Raycast(ray);
    // When the ray misses the plane, or x and y are unchanged, the piece stays put and the board
    // is not told of a move.
    if (!distance || Vector2(ray.GetPoint(*distance)) == Vector2(mLastPos))
        return;
    mLastPos = ray.GetPoint(*distance);
    Lift();
    Anagram::SlidingCrossWidgetRoot(*mBoxWidgetRoot);
}

void CrossBlockWidget::OnDragEnd() {
    if (IsOwnPointer())
        StopDragging();
}

void CrossBlockWidget::OnFocus(bool focused) {
    if (!focused)
        StopDragging();
}

// No release will reach a hidden tile, so even a press that has not become a drag ends here.
void CrossBlockWidget::OnDisabled() {
    if (!mDragID)
        return;
    // A tile that is being destroyed only forgets its finger; one that is merely hidden still
    // drops its piece.
    if (IsBeingDestroyed() || gameObject().IsBeingDestroyed())
        SetDragableState();
    else
        OnDragDropRelease();
}

void CrossBlockWidget::StopDragging() {
    if (mIsDragging)
        OnDragDropRelease();
}

void CrossBlockWidget::SetDraggedItemDragEnd() {
    if (!draggedItem)
        return;
    const auto letters = draggedItem->Widgets();
    const auto dragged = std::ranges::find_if(letters, [](const auto& letter) { return letter->mIsDragging; });
    if (dragged != letters.end() && (*dragged)->isStaying())
        (*dragged)->StopDragging();
}

// The drop comes last: it may give this tile to another piece, or to another level.
void CrossBlockWidget::OnDragDropRelease() {
    mBoxWidgetRoot->LetGo();
    if (Anagram::main && Anagram::main->CurrentRoot() == mBoxWidgetRoot)
        Anagram::main->UpdateCurrentRootValidPosition();
}

} // namespace peldram
