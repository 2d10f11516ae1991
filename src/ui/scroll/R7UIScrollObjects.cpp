/*
 * Keeps the list's cells in mChildren and moves the object that holds them, while the scroll view
 * above it decides how far. Init has to run first: it notes the base position and hooks the list
 * to the view's three callbacks, after which drag steps arrive in OnDragScroll. The jumps,
 * ResetPosition and RestrainScroll, set the position directly through MoveTo, which then has the
 * view measure its bounds again. RepositionNow moves the cells inside the object, not the object
 * itself.
 */
#include "ui/scroll/R7UIScrollObjects.h"

#include "core/Format.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/UITools.h"
#include "ui/scroll/Raise.h"

#include <algorithm>

namespace peldram {

// The specialisation has to be declared before anything that would instantiate the primary
// template for this enum.
template <>
struct EnumNames<R7UIScrollObjects::Direction> {
    using enum R7UIScrollObjects::Direction;
    static constexpr std::pair<std::string_view, R7UIScrollObjects::Direction> kNames[] = {{"Down", Down}, {"Up", Up}};
};

namespace {

bool SortByName(Handle<Transform> a, Handle<Transform> b) {
    return a->Name() < b->Name();
}

} // namespace

const Type& R7UIScrollObjects::StaticType() {
    static const Type type = Describe<R7UIScrollObjects, ScrollContent>("R7UIScrollObjects")
                                 .With("sorted", &R7UIScrollObjects::sorted)
                                 .With("hideInactive", &R7UIScrollObjects::hideInactive)
                                 .With("direction", &R7UIScrollObjects::direction)
                                 .With("padding", &R7UIScrollObjects::padding)
                                 .Build();
    return type;
}

void R7UIScrollObjects::Init() {
    // Set even when no view is found, so a list without one can still be stacked and moved;
    // RequireView is what throws then.
    mIsInitialized = true;
    BindToView();
    if (!mScroll)
        return;
    // The view may outlive the list, so the callback holds a handle and does nothing once the list
    // is gone. The view has one slot for each callback, and this replaces what was in it.
    mScroll->onDragStarted = [self = Handle(this)] {
        if (self)
            self->OnDragStarted();
    };
    mScroll->onDragFinished = [self = Handle(this)] {
        if (self)
            self->OnDragFinished();
    };
}

// The callbacks may hold script functions.
void R7UIScrollObjects::OnDestroyed() {
    onDragWithinBounds = onDragWhenStarted = onDragWhenFinished = onDragAfterRecycle = nullptr;
}

std::span<const Handle<Transform>> R7UIScrollObjects::children() {
    // Lists the cells only while the cache is empty. Children added or hidden later do not show
    // until RepositionNow or RestrainScroll lists them again.
    if (mChildren.empty())
        ListCells();
    return mChildren;
}

void R7UIScrollObjects::ListCells() {
    mChildren.clear();
    for (int i = 0; i < transform().ChildCount(); ++i) {
        const GameObject& child = transform().GetChild(i).gameObject();
        // Activity is judged in the hierarchy, so with hideInactive a list that is itself inactive
        // has no cells at all.
        if (child.Tag() != kTailTag && (!hideInactive || child.IsActiveInHierarchy()))
            mChildren.emplace_back(child.transform());
    }
    if (sorted)
        std::ranges::stable_sort(mChildren, SortByName);
}

void R7UIScrollObjects::OnDragScroll(Vector3 step) {
    transform().SetLocalPosition(transform().LocalPosition() + step);
    Raise(onDragWithinBounds);
}

void R7UIScrollObjects::OnDragStarted() {
    if (children().empty())
        return;
    Raise(onDragWhenStarted);
    // The position is the present one, so what this does is pull content that is outside the clip
    // back in at once, before the drag goes on.
    MoveTo(transform().LocalPosition(), true);
}

void R7UIScrollObjects::OnDragFinished() {
    Raise(onDragWhenFinished);
}

void R7UIScrollObjects::ResetPosition(bool inst) {
    RequireInit();
    MoveTo(mBasedOnPos, inst);
}

void R7UIScrollObjects::RestrainScroll(int index) {
    RequireInit();
    // Lists afresh, so that the index counts the present children and no destroyed cell is among
    // them.
    ListCells();
    if (mChildren.empty())
        return;
    if (index < 0 || index >= std::ssize(mChildren))
        throw std::out_of_range(Format("the list {0} has no cell {1}", Name(), index));
    // Moves the content against the cell's own offset. With the base at y 0 and the cell at y
    // -230, the content goes to y 230, and the cell appears where the base is.
    MoveTo(mBasedOnPos - mChildren[index]->LocalPosition(), true);
}

void R7UIScrollObjects::RepositionNow() {
    RequireInit();
    ListCells();
    if (!mChildren.empty())
        RepositionVariableSize();
}

void R7UIScrollObjects::RepositionVariableSize() {
    // The first cell anchors the stack: it keeps its place apart from rounding up to a whole unit,
    // so repeated calls do not make the list wander.
    const float top = std::ceil(mChildren.front()->LocalPosition().y);
    float offset = 0;
    for (const Handle<Transform>& cell : mChildren) {
        // This gap is taken off in both directions.
        const float gap = cell == mChildren.front() ? 0 : padding;
        const Vector3 old = cell->LocalPosition();
        cell->SetLocalPosition({old.x, top + (direction == Direction::Down ? -offset : offset) - gap, old.z});

        // Without the slack, a height of 100 that was measured as 100.00001 would take 101.
        const float height = UITools::RelativeWidgetBounds(*cell).Size().y * cell->LocalScale().y;
        // Padding counts above and below each cell. With padding 5, heights 100 and 50, top 0 and
        // direction Down, the first cell stays at 0, the offset becomes 110, the second cell goes
        // to -115, the offset becomes 170, and a third goes to -175.
        offset += 2.f * padding + std::ceil(height - 0.001f);
    }
    if (mScroll)
        mScroll->InvalidateBounds();
}

void R7UIScrollObjects::MoveTo(Vector3 position, bool isRestricted) {
    transform().SetLocalPosition(position);
    if (!mScroll)
        return;
    // This move bypassed the view's MoveRelative, so the cached bounds are still those of the old
    // position and would give a wrong distance to the edge below.
    mScroll->InvalidateBounds();
    if (isRestricted)
        mScroll->RestrictWithinBounds(true);
}

} // namespace peldram
