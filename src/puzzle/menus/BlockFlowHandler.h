// Measures the area between two markers of a screen, and gives scripts random places across it to send tiles from.
#pragma once

#include "ui/layout/StretchedSticker.h"

namespace peldram {

class BlockFlowHandler final : public Sticker {
public:
    PELDRAM_TYPE

    // The handler that was created last.
    static constinit inline Handle<BlockFlowHandler> main;

    BlockFlowHandler() : Sticker(&StretchedSticker::AddOnAfterStretched) {}

    // Anywhere across the area, half its height below the handler.
    Vector2 GetTopPosition() const;

private:
    void OnCreated() override;
    // Whichever one goes, the scripts are left without one until the next is made.
    void OnDestroyed() override { main = nullptr; }
    void DoSticker(const StretchedSticker& screen) override;

    Handle<GameObject> bottomPosition;
    Handle<GameObject> topPosition;
    int mRawWidth = 2;
    int mRawHeight = 2;
};

} // namespace peldram
