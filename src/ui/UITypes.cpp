#include "ui/UITypes.h"

#include "ui/effects/SortedBehavior.h"
#include "ui/frames/GlueScreen.h"
#include "ui/frames/LuaCSFrame.h"

namespace peldram {

void RegisterUITypes() {
    TypeRegistry::Add<GlueScreen, LuaCSFrame, SortedBehavior>();
}

} // namespace peldram
