// Names the parts of a scroll view's layout, for the ConstraintSticker and the scripts to find.
#pragma once

#include "ui/scroll/R7UIScrollView.h"

namespace peldram {

class BoxCollider;
class UIWidget;

class R7SVSettings final : public Component {
public:
    PELDRAM_TYPE

    // The nearest on or above tabGo.
    Handle<R7UIScrollView> View() const;

    // Goes to the middle of the usable area.
    Handle<Transform> TopSticker;
    // A thin bar along the view.
    Handle<UIWidget> TabBarIn;
    // The content.
    Handle<Transform> tabGo;
    // The surface that takes the drags.
    Handle<BoxCollider> dragInst;
};

} // namespace peldram
