/*
 * Gives the children of the grid's object their local positions. Each way in ends in
 * ResetPosition, which places a list of children one by one and then shifts the whole block to
 * suit the pivot. Reposition and AddChild do this at once with a fresh list, RemoveChild with a
 * shortened one, and OnFrame once for each time the component is enabled. Lines grow to the right
 * and downwards, so y offsets are zero or negative until the shift.
 */
#include "ui/layout/R7UIGrid.h"

#include "core/Numbers.h"
#include "platform/engine/objects/Fields.h"
#include "ui/scroll/SpringScroll.h"

#include <algorithm>

namespace peldram {

template <>
struct EnumNames<R7UIGrid::Arrangement> {
    using enum R7UIGrid::Arrangement;
    static constexpr std::pair<std::string_view, R7UIGrid::Arrangement> kNames[] = {
        {"Horizontal", Horizontal}, {"Vertical", Vertical}, {"CellSnap", CellSnap}};
};

namespace {

float Snap(float value, float cell) {
    // A cell of 0 or less leaves the value as it is, which also avoids dividing by zero. With a
    // cell of 200, 290 is 1.45 cells and becomes 200.
    return cell > 0 ? Round(value / cell) * cell : value;
}

} // namespace

const Type& R7UIGrid::StaticType() {
    static const Type type = Describe<R7UIGrid, Component>("R7UIGrid")
                                 .With("arrangement", &R7UIGrid::arrangement)
                                 .With("pivot", &R7UIGrid::pivot)
                                 .With("maxPerLine", &R7UIGrid::maxPerLine)
                                 .With("cellWidth", &R7UIGrid::cellWidth)
                                 .With("cellHeight", &R7UIGrid::cellHeight)
                                 .Build();
    return type;
}

void R7UIGrid::OnFrame() {
    Reposition();
    // Without this the children would be laid out again in every frame.
    SetEnabled(false);
}

R7UIGrid::Children R7UIGrid::GetChildList() const {
    Children list;
    for (int i = 0; i < transform().ChildCount(); ++i)
        if (Transform& child = transform().GetChild(i); child.gameObject().IsActiveInHierarchy())
            list.emplace_back(child);
    return list;
}

Handle<Transform> R7UIGrid::GetChild(int index) const {
    const Children list = GetChildList();
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

int R7UIGrid::GetIndex(Handle<Transform> child) const {
    const Children list = GetChildList();
    const auto found = std::ranges::find(list, child);
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

void R7UIGrid::AddChild(Handle<Transform> child) {
    if (!child)
        return;
    child->SetParent(transform());
    Reposition();
}

bool R7UIGrid::RemoveChild(Handle<Transform> child) {
    Children list = GetChildList();
    if (std::erase(list, child) == 0)
        return false;
    // The shortened list is passed on because the child still has its parent, so Reposition would
    // list it again and keep its cell.
    ResetPosition(list);
    return true;
}

void R7UIGrid::ResetPosition(const Children& list) {
    const int count = static_cast<int>(list.size());
    const int perLine = std::max(maxPerLine > 0 ? std::min(maxPerLine, count) : count, 1);
    for (int i = 0; i < count; ++i) {
        const Vector3 old = list[i]->LocalPosition();
        const Vector2 place = arrangement == Arrangement::CellSnap
                                  ? Vector2(Snap(old.x, cellWidth), Snap(old.y, cellHeight))
                                  : CellPosition(i % perLine, i / perLine);
        list[i]->SetLocalPosition({place, old.z});
    }
    if (pivot != Pivot::TopLeft && count > 0) {
        const Vector2 offset = PivotOffset(pivot);
        // The cell at the end of the last line gives the block's extent. For seven children, three
        // in a row, with cells of 200, that is (400, -400), and a pivot offset of (0.5, 0.5)
        // shifts everything by (-200, 200).
        ShiftChildren(-CellPosition(perLine - 1, (count - 1) / perLine) * Vector2(offset.x, 1 - offset.y));
    }
}

Vector2 R7UIGrid::CellPosition(int place, int line) const {
    const Vector2 cell = arrangement == Arrangement::Horizontal ? Vector2(place, line) : Vector2(line, place);
    return cell * Vector2(cellWidth, -cellHeight);
}

// Hidden children too. One that has a spring is steered rather than moved.
void R7UIGrid::ShiftChildren(Vector2 shift) {
    for (int i = 0; i < transform().ChildCount(); ++i) {
        Transform& child = transform().GetChild(i);
        if (const auto spring = child.gameObject().GetComponent<SpringScroll>())
            spring->target += Vector3(shift, 0);
        else
            child.SetLocalPosition(child.LocalPosition() + Vector3(shift, 0));
    }
}

} // namespace peldram
