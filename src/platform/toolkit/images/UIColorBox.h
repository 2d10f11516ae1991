// A rectangle of plain colour: a backdrop, a rule, a caret.
#pragma once

#include "platform/toolkit/drawing/UIWidget.h"

namespace peldram {

class UIColorBox : public UIWidget {
public:
    PELDRAM_TYPE

protected:
    void OnFill(Geometry& geometry) override;
};

} // namespace peldram
