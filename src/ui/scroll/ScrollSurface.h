// One slot of an endless ring. After the frame calls it tells its script module what has changed: OnScrollChanged when
// it has another item to show, and OnScrollNearest when it has become the slot nearest the ring's origin.
#pragma once

#include "script/LuaToVariables.h"

namespace peldram {

class ScrollSurface final : public LuaToVariables {
public:
    PELDRAM_TYPE

    // The item that it shows.
    int gid() const { return index; }
    void SetGid(int item) { changed |= std::exchange(index, item) != item; }
    // Has the same item drawn again.
    void ResetItem() { changed = true; }

    bool GetIsNearest() const { return mIsNearest; }
    void SetIsNearest(bool isNearest) { nearestChanged |= std::exchange(mIsNearest, isNearest) != isNearest; }

    // What the script has not been told yet. A hidden slot keeps it until it is shown.
    bool changed = false;
    bool nearestChanged = false;

private:
    void OnCreated() override;
    void OnAfterFrame() override;

    int index = 0;
    bool mIsNearest = false;
};

} // namespace peldram
