// Fits a scroll view between two markers. The R7SVSettings on its object name the view's parts.
#pragma once

#include "ui/layout/StretchedSticker.h"

namespace peldram {

class ConstraintSticker final : public Sticker {
public:
    PELDRAM_TYPE

    // The low four bits give the axis, and the rest say where the content starts.
    enum class Constraint {
        None = 0,
        Horizontal = 1,
        Vertical = 2,
        VerticalBottom = 0x102,
        HorizontalCenter = 0x10001,
        VerticalCenter = 0x10002,
    };

    ConstraintSticker() : Sticker(&StretchedSticker::AddOnAfterStretched) {}

    void SetConstraintScroll(int w, int h, Constraint constraint);

private:
    void DoSticker(const StretchedSticker& screen) override;

    Handle<GameObject> kTopPosition;
    Handle<GameObject> kBottomPosition;
    // The length of one item, so that the first can start at the edge.
    int spacing = 210;
    Constraint kConstraint = Constraint::None;
};

} // namespace peldram
