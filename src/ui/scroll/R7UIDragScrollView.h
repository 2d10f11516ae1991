// Passes the presses, drags and wheel turns on its object's collider to a scroll view, from every pointer.
#pragma once

#include "platform/toolkit/input/PointerReceiver.h"
#include "ui/scroll/R7UIScrollView.h"

namespace peldram {

class R7UIDragScrollView final : public Component, public PointerReceiver {
public:
    PELDRAM_TYPE

private:
    void OnStarted() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    void OnScroll(float delta) override;

    // The nearest view on or above its object, unless set.
    Handle<R7UIScrollView> draggablePanel;
};

} // namespace peldram
