/*
 * Deals once, on creation, with the surplus pixels in LANDSCAPE_CUTOFF. More than one shows the
 * two side bars, each sized for half of them; exactly one hides the bars and widens the picture
 * instead; none hides the bars and leaves the picture alone.
 */
#include "ui/layout/VexaLandscape.h"

#include "core/Numbers.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/drawing/UIRoot.h"
#include "platform/toolkit/images/UI2DSprite.h"
#include "ui/R2UITools.h"
#include "ui/frames/R2UI2DParent.h"
#include "ui/layout/Even.h"

namespace peldram {
namespace {

// How far a bar reaches under the picture.
constexpr int kOverlap = 4;

} // namespace

const Type& VexaLandscape::StaticType() {
    static const Type type = Describe<VexaLandscape, Component>("VexaLandscape")
                                 .With("left3x", &VexaLandscape::left3x)
                                 .With("right3x", &VexaLandscape::right3x)
                                 .With("ajust3x", &VexaLandscape::ajust3x)
                                 .With("mLandSprite", &VexaLandscape::mLandSprite)
                                 .Build();
    return type;
}

void VexaLandscape::OnCreated() {
    const auto root = gameObject().GetComponent<UIRoot>();
    if (root)
        R2UI2DParent::AdaptVexaLandscape();
    // Read after AdaptVexaLandscape, so that whatever the call sets there is what counts.
    const int cutoff = R2UI2DParent::Current().LANDSCAPE_CUTOFF;
    const auto inUnits = [&](int pixels) {
        // The added half makes even a whole result go up by one: at a scale of 1, 10 pixels become
        // 11 units.
        return CeilToInt((root ? root->PixelSizeAdjustment() : 1) * pixels + 0.5f);
    };

    // At a scale of 1, a cutoff of 101 gives each bar 50 pixels, which become 51 units, 55 with
    // the overlap and 56 when made even.
    for (const Handle<GameObject> bar : {left3x, right3x}) {
        R2UITools::SetActive(bar, cutoff > 1);
        if (const auto sprite = R2UIPrefs::FindCall_UI2DSprite(bar, "X"); sprite && cutoff > 0)
            sprite->SetWidth(RoundUpToEven(inUnits(cutoff / 2) + kOverlap));
    }

    // An ajust3x that is set but has no widget does not fall back to mLandSprite.
    const Handle<UIWidget> picture = ajust3x ? ajust3x->GetComponent<UIWidget>() : mLandSprite;
    if (cutoff <= 0 || !picture)
        return;
    picture->MakePixelPerfect();
    // One spare pixel is not worth two bars.
    if (cutoff == 1)
        picture->SetWidth(RoundUpToEven(picture->Width() + inUnits(cutoff)));
}

const Type& VexaSasRefList::StaticType() {
    static const Type type =
        Describe<VexaSasRefList, Component>("VexaSasRefList").With("assets", &VexaSasRefList::assets).Build();
    return type;
}

} // namespace peldram
