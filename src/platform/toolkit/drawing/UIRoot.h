// The top of a UI. It scales its object so that ActiveHeight units fill a camera of size 1, which lets everything below
// be laid out in units whatever the screen. It also makes sure that there is a panel to draw in.
#pragma once

#include "core/Math.h"
#include "platform/engine/scene/Component.h"

namespace peldram {

class UIRoot : public Component {
public:
    PELDRAM_TYPE

    enum class Scaling {
        Fit,         // the whole reference size is visible; one direction may have room to spare
        FixedHeight, // the screen is the reference height high
        Pixels,      // a unit is a pixel
    };

    // The screen's height in units.
    int ActiveHeight() const;
    // Units per pixel.
    float PixelSizeAdjustment() const;

    void SetScaling(Scaling scaling, Vector2 referenceSize);
    void Rescale();

protected:
    void OnCreated() override;
    void OnEnabled() override { Rescale(); }

private:
    Scaling mScaling = Scaling::Fit;
    Vector2 mReferenceSize{720, 1280};
};

} // namespace peldram
