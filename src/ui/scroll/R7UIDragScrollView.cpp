#include "ui/scroll/R7UIDragScrollView.h"

#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/input/UICamera.h"

namespace peldram {

const Type& R7UIDragScrollView::StaticType() {
    static const Type type = Describe<R7UIDragScrollView, Component>("R7UIDragScrollView")
                                 .With("draggablePanel", &R7UIDragScrollView::draggablePanel)
                                 .Build();
    return type;
}

void R7UIDragScrollView::OnStarted() {
    if (!draggablePanel)
        draggablePanel = gameObject().GetComponentInParent<R7UIScrollView>();
}

void R7UIDragScrollView::OnPress(bool pressed) {
    if (pressed)
        mPointerId = UICamera::CurrentPointer()->id;
    if (IsEnabled() && draggablePanel && IsOwnPointer())
        draggablePanel->Press(pressed);
}

void R7UIDragScrollView::OnDrag(Vector2 /*delta*/) {
    if (IsEnabled() && draggablePanel && IsOwnPointer())
        draggablePanel->Drag();
}

void R7UIDragScrollView::OnScroll(float delta) {
    if (IsEnabled() && draggablePanel)
        draggablePanel->Scroll(delta);
}

bool R7UIDragScrollView::IsOwnPointer() const {
    return UICamera::CurrentPointer()->id == mPointerId;
}

} // namespace peldram
