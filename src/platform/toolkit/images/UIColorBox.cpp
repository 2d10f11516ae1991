/*
 * Fills the drawn part of its rectangle with a single quad in the widget's tinted and faded
 * colour.
 */
#include "platform/toolkit/images/UIColorBox.h"

#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& UIColorBox::StaticType() {
    static const Type type = Describe<UIColorBox, UIWidget>("UIColorBox").Build();
    return type;
}

void UIColorBox::OnFill(Geometry& geometry) {
    geometry.AddQuad(DrawingDimensions(), {0, 0, 1, 1}, DrawingColor());
}

} // namespace peldram
