// Lays its object's active children out in rows or columns, or snaps them to a lattice: once when it starts, and again
// in the frame after each repositionNow.
#pragma once

#include "platform/engine/scene/GameObject.h"
#include "platform/toolkit/drawing/Pivot.h"

namespace peldram {

class R7UIGrid final : public Component {
public:
    PELDRAM_TYPE

    enum class Arrangement { Horizontal, Vertical, CellSnap };
    using Children = std::vector<Handle<Transform>>;

    void repositionNow() { SetEnabled(true); }
    void Reposition() { ResetPosition(GetChildList()); }

    Children GetChildList() const;
    // Null, or -1, for what is not in that list.
    Handle<Transform> GetChild(int index) const;
    int GetIndex(Handle<Transform> child) const;

    void AddChild(Handle<Transform> child);
    // Closes the others up. The child keeps its parent.
    bool RemoveChild(Handle<Transform> child);

    Arrangement arrangement = Arrangement::Horizontal;
    // The point of the whole block that lies on the grid's origin.
    Pivot pivot = Pivot::TopLeft;
    // 0 or less makes one unbroken line.
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;

private:
    void OnFrame() override;

    void ResetPosition(const Children& list);
    Vector2 CellPosition(int place, int line) const;
    void ShiftChildren(Vector2 shift);
};

} // namespace peldram
