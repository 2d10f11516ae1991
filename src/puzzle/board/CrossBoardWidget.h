// One empty cell of the grid that CrossBoard lays out.
#pragma once

#include "platform/engine/scene/GameObject.h"
#include "puzzle/rules/BlockPoint.h"

namespace peldram {

class CrossBoardWidget final : public Component {
public:
    PELDRAM_TYPE

    // From the pool.
    static Handle<CrossBoardWidget> Create(Handle<GameObject> parent2);

    // Its number on the placement grid.
    int GetIsIndex() const;
    // White for a free cell, black for any root index.
    void SetColorIndex(int index);

    BlockPoint point;
};

} // namespace peldram
