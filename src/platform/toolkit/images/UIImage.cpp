/*
 * Holds what picture widgets share: the names of the style values, the pixel-perfect size and the
 * fill. A derived class picks the source and calls FillWith, which adds the style, area and
 * colour.
 */
#include "platform/toolkit/images/UIImage.h"

#include "core/Numbers.h"
#include "platform/engine/objects/Fields.h"

namespace peldram {

// These specialisations stand before StaticType, as the language wants them declared before a use
// that would instantiate them.
template <>
struct EnumNames<ImageType> {
    using enum ImageType;
    static constexpr std::pair<std::string_view, ImageType> kNames[] = {
        {"Simple", Simple}, {"Sliced", Sliced}, {"Tiled", Tiled}, {"Filled", Filled}, {"Advanced", Advanced}};
};

template <>
struct EnumNames<Flip> {
    using enum Flip;
    static constexpr std::pair<std::string_view, Flip> kNames[] = {
        {"Nothing", Nothing}, {"Horizontally", Horizontally}, {"Vertically", Vertically}, {"Both", Both}};
};

template <>
struct EnumNames<FillDirection> {
    using enum FillDirection;
    static constexpr std::pair<std::string_view, FillDirection> kNames[] = {
        {"Horizontal", Horizontal}, {"Vertical", Vertical}, {"Radial", Radial}};
};

const Type& UIImage::StaticType() {
    // The fill amount goes through its setter, so a value set by field is also clamped to 0 to 1.
    static const Type type = Describe<UIImage, UIWidget>("UIImage")
                                 .With("type", &UIImage::mType)
                                 .With("flip", &UIImage::mFlip)
                                 .With("fillDirection", &UIImage::mFillDirection)
                                 .With("fillAmount", &UIImage::FillAmount, &UIImage::SetFillAmount)
                                 .With("invertFill", &UIImage::mInvertFill)
                                 .Build();
    return type;
}

void UIImage::SetFillDirection(FillDirection direction, bool inverted) {
    Change(mFillDirection, direction);
    Change(mInvertFill, inverted);
}

int UIImage::RoundUpToEven(float length) {
    // Rounds to a whole number first, so 32.4 gives 32 while 33 gives 34.
    return Truncate(std::ceil(Round(length) / 2) * 2);
}

void UIImage::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    if (mType == ImageType::Tiled)
        return;
    const std::optional<Vector2> size = PictureSize();
    // A sliced or advanced image with no border takes the picture's size too; with a border it
    // keeps its own.
    if (size && (IsStretchedWhole() || Border() == Vector4(0)))
        SetDimensions(RoundUpToEven(size->x), RoundUpToEven(size->y));
}

void UIImage::FillWith(Geometry& geometry, const ImageSource& source) {
    FillImage(geometry, DrawingDimensions(), source, Style(), DrawingColor());
}

} // namespace peldram
