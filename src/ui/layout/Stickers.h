// The components that fit one object to the measured screen. One that lacks a marker or a widget does nothing.
#pragma once

#include "ui/layout/StretchedSticker.h"

namespace peldram {

// Makes the widget on its object, and perhaps its collider, cover the screen.
class ResizeBoxSticker final : public Sticker {
public:
    PELDRAM_TYPE

    ResizeBoxSticker() : Sticker(&StretchedSticker::AddOnStretched) {}

private:
    void DoSticker(const StretchedSticker& screen) override;

    bool autoResizeBoxCollider = false;
    Vector2 borderPadding{};
};

// Pins its object to a side or a corner of the screen.
class DelegateSticker final : public Sticker {
public:
    PELDRAM_TYPE

    enum class Side { None, Top, Bottom, Left, Right, Center, TopLeft, TopRight, BottomLeft, BottomRight };

    DelegateSticker() : Sticker(&StretchedSticker::AddOnStretched) {}

private:
    void DoSticker(const StretchedSticker& screen) override;

    Side side = Side::None;
    // Added to the place.
    Vector2 borderPadding{};
};

// Stretches the widget on its object from one marker to another, along one axis.
class VexaPhotoFill final : public Sticker {
public:
    PELDRAM_TYPE

    enum class Scaling : std::uint8_t { None, Landscape, Portrait };

    VexaPhotoFill() : Sticker(&StretchedSticker::AddOnAfterStretched) {}

private:
    void DoSticker(const StretchedSticker& screen) override;

    Handle<GameObject> bottomPosition;
    Handle<GameObject> topPosition;
    Scaling scalingInt = Scaling::None;
};

// Moves its object onto a marker, along one axis or both.
class VexaPhotoTack final : public Sticker {
public:
    PELDRAM_TYPE

    enum class Tacking { None, Horizontal, Vertical, Nail };

    VexaPhotoTack() : Sticker(&StretchedSticker::AddOnAfterStretched) {}

private:
    void DoSticker(const StretchedSticker& screen) override;

    Handle<GameObject> tackPosition;
    Tacking tackingInt = Tacking::None;
};

} // namespace peldram
