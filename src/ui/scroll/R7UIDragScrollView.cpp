/*
 * Finds its scroll view once at the start and then forwards input to it, as long as the component
 * is enabled and the view exists.
 */
#include "ui/scroll/R7UIDragScrollView.h"

#include "platform/engine/objects/Fields.h"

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
    if (IsEnabled() && draggablePanel)
        draggablePanel->Press(pressed);
}

// The delta is dropped, since Drag takes no argument; the view has to get the movement for itself.
void R7UIDragScrollView::OnDrag(Vector2 /*delta*/) {
    if (IsEnabled() && draggablePanel)
        draggablePanel->Drag();
}

void R7UIDragScrollView::OnScroll(float delta) {
    if (IsEnabled() && draggablePanel)
        draggablePanel->Scroll(delta);
}

} // namespace peldram
