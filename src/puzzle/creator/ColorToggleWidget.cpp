/*
 * Paints the swatch's "Image" with an entry of the shared palette, writes the entry's index on
 * "TEXT" and remembers it.
 */
#include "puzzle/creator/ColorToggleWidget.h"

#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/images/UISprite.h"
#include "platform/toolkit/text/UILabel.h"
#include "puzzle/creator/CrossLetterWidget.h"
#include "ui/R2UITools.h"

namespace peldram {

const Type& ColorToggleWidget::StaticType() {
    static const Type type = Describe<ColorToggleWidget, Component>("ColorToggleWidget").Build();
    return type;
}

void ColorToggleWidget::SetColorIndex(int index2) {
    // `at` throws for an index outside 0 to 24, before the label or `mColorIndex` has changed.
    R2UIPrefs::FindCall_sprite(gameObject(), "Image")->SetColor(Color::FromBytes(CrossLetterWidget::COLORS.at(index2)));
    R2UIPrefs::FindCall_label(gameObject(), "TEXT")->SetText(std::to_string(index2));
    mColorIndex = index2;
}

} // namespace peldram
