/*
 * Registers the four layout references by name and looks the scroll view up from the content on
 * each call, caching nothing.
 */
#include "ui/scroll/R7SVSettings.h"

#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/input/Collider.h"

namespace peldram {

const Type& R7SVSettings::StaticType() {
    static const Type type = Describe<R7SVSettings, Component>("R7SVSettings")
                                 .With("TopSticker", &R7SVSettings::TopSticker)
                                 .With("TabBarIn", &R7SVSettings::TabBarIn)
                                 .With("tabGo", &R7SVSettings::tabGo)
                                 .With("dragInst", &R7SVSettings::dragInst)
                                 .Build();
    return type;
}

// Gives null while tabGo is unset, as well as when no view is found, so callers must test the
// result.
Handle<R7UIScrollView> R7SVSettings::View() const {
    return tabGo ? tabGo->gameObject().GetComponentInParent<R7UIScrollView>() : nullptr;
}

} // namespace peldram
