/*
 * Passes pending changes on to the slot's script after the frame, so that several changes within
 * one frame make one call.
 */
#include "ui/scroll/ScrollSurface.h"

#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& ScrollSurface::StaticType() {
    static const Type type = Describe<ScrollSurface, LuaToVariables>("ScrollSurface").Build();
    return type;
}

void ScrollSurface::OnCreated() {
    Init();
    CallOnLoadFunction();
}

void ScrollSurface::OnAfterFrame() {
    // Cleared before the call, so a change that the script makes in answer is kept for the next
    // frame.
    if (std::exchange(changed, false))
        CallFunction("OnScrollChanged");
    // Losing the nearest place clears the flag without a call.
    if (std::exchange(nearestChanged, false) && mIsNearest)
        CallFunction("OnScrollNearest");
}

} // namespace peldram
