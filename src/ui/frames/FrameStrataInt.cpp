/*
 * Records each panel's depth once, then recomputes all of them from that record whenever the
 * stratum or level changes, so repeated changes never add up.
 */
#include "ui/frames/FrameStrataInt.h"

#include "core/Numbers.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/toolkit/drawing/UIPanel.h"

namespace peldram {

void FrameStrataInt::Init(const GameObject& object) {
    mPanels.clear();
    // Belongs before any stratum or level is set, since the depth found now counts as the authored
    // one.
    for (const Handle<UIPanel>& panel : object.GetComponentsInChildren<UIPanel>(true))
        mPanels.push_back({panel, panel->Depth()});
}

void FrameStrataInt::SetFrameStrata(int strata) {
    if (std::exchange(mFrameStrata, strata) != strata)
        Transition();
}

void FrameStrataInt::SetFrameLevel(int level) {
    if (std::exchange(mFrameLevel, level) != level)
        Transition();
}

void FrameStrataInt::Transition() const {
    for (const auto& [panel, depth] : mPanels) {
        // Stratum 300, authored depth 5 and level 10 give 315.
        if (panel)
            panel->SetDepth(WrappingAdd(WrappingAdd(mFrameStrata, depth), mFrameLevel));
    }
}

} // namespace peldram
