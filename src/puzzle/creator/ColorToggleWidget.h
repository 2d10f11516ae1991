// One choice on the level creator's colour board: a swatch with the colour's number on it.
#pragma once

#include "platform/engine/scene/Component.h"

namespace peldram {

class ColorToggleWidget final : public Component {
public:
    PELDRAM_TYPE

    int GetIsColorIndex() const { return mColorIndex; }
    // An index into CrossLetterWidget::COLORS.
    void SetColorIndex(int index2);

private:
    int mColorIndex = 0;
};

} // namespace peldram
