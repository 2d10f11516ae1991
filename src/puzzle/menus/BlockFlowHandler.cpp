/*
 * Turns two marker objects into a stored width and height when the sticker callback runs, then
 * hides the markers. Later calls for a random place read only that stored size. Until the callback
 * has run with both markers present, the size stays 2 by 2, so places fall between -1 and 1
 * across, at -1 down.
 */
#include "puzzle/menus/BlockFlowHandler.h"

#include "core/Numbers.h"
#include "platform/engine/Random.h"
#include "platform/engine/objects/Fields.h"
#include "ui/layout/Even.h"

namespace peldram {

const Type& BlockFlowHandler::StaticType() {
    static const Type type = Describe<BlockFlowHandler, Sticker>("BlockFlowHandler")
                                 .With("bottomPosition", &BlockFlowHandler::bottomPosition)
                                 .With("topPosition", &BlockFlowHandler::topPosition)
                                 .With("Container", &BlockFlowHandler::widgetContainer)
                                 .Build();
    return type;
}

void BlockFlowHandler::OnCreated() {
    main = this;
    Sticker::OnCreated();
}

void BlockFlowHandler::DoSticker(const StretchedSticker& /*screen*/) {
    if (!topPosition || !bottomPosition)
        return;
    const glm::ivec2 extent = ExtentBetween(*topPosition, *bottomPosition);
    mRawWidth = extent.x;
    mRawHeight = RoundUpToEven(extent.y);
    topPosition->SetActive(false);
    bottomPosition->SetActive(false);
}

Vector2 BlockFlowHandler::GetTopPosition() const {
    // Integer division drops an odd unit: a width of 101 gives -50 to 50.
    const auto half = static_cast<float>(mRawWidth / 2);
    return {Random::Range(-half, half), -0.5f * mRawHeight};
}

} // namespace peldram
