// The base of the widgets that show a picture: how it covers the rectangle, flipped or partly filled.
#pragma once

#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/images/ImageFill.h"

namespace peldram {

class UIImage : public UIWidget {
public:
    PELDRAM_TYPE

    ImageType GetImageType() const { return mType; }
    void SetImageType(ImageType type) { Change(mType, type); }
    Flip GetFlip() const { return mFlip; }
    void SetFlip(Flip flip) { Change(mFlip, flip); }

    // These matter to the Filled type only.
    float FillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount) { Change(mFillAmount, Clamp01(amount)); }
    void SetFillDirection(FillDirection direction, bool inverted = false);

    // Left, bottom, right and top, in units.
    virtual Vector4 Border() const = 0;

    Vector4 DrawingDimensions() override { return ApplyDrawRegion(LocalArea(), Border()); }
    // Unless it is tiled or stretched around a border, it takes its picture's size, rounded up to even so that a
    // centred image has its edges on whole units.
    void MakePixelPerfect() override;

protected:
    // In units; nothing without a picture.
    virtual std::optional<Vector2> PictureSize() = 0;

    ImageStyle Style() const { return {mType, mFlip, mFillDirection, mFillAmount, mInvertFill}; }
    bool IsStretchedWhole() const { return mType == ImageType::Simple || mType == ImageType::Filled; }
    void FillWith(Geometry& geometry, const ImageSource& source);

    static int RoundUpToEven(float length);

private:
    ImageType mType = ImageType::Simple;
    Flip mFlip = Flip::Nothing;
    FillDirection mFillDirection = FillDirection::Horizontal;
    float mFillAmount = 1;
    bool mInvertFill = false;
};

} // namespace peldram
