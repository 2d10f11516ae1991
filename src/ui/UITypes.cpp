#include "ui/UITypes.h"

#include "ui/effects/SortedBehavior.h"
#include "ui/frames/GlueScreen.h"
#include "ui/frames/LuaCSFrame.h"
#include "ui/images/VexaFlowTexture.h"
#include "ui/images/VexaLazyTexture.h"
#include "ui/input/DragDropItem.h"
#include "ui/input/DragDropRoot.h"

namespace peldram {

void RegisterUITypes() {
    TypeRegistry::Add<GlueScreen, LuaCSFrame, SortedBehavior>();
    TypeRegistry::Add<VexaFlowTexture, VexaLazyTexture>();
    TypeRegistry::Add<DragDropContainer, DragDropItem, DragDropRoot, DragDropSurface, InteractableComponent>();
}

} // namespace peldram
