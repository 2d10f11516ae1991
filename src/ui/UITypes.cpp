/*
 * Makes the UI layer's types and some of its static state known to the engine's registries.
 * RegisterUITypes first adds the component types to TypeRegistry, in groups by area, and then adds
 * static properties under the name of the class that holds them. It keeps no state of its own and
 * no record of having run.
 */
#include "ui/UITypes.h"

#include "platform/engine/objects/StaticObjects.h"
#include "ui/GameIndexComponent.h"
#include "ui/audio/AudioSourceMgr.h"
#include "ui/effects/CameraFade.h"
#include "ui/effects/SortedBehavior.h"
#include "ui/frames/GlueScreen.h"
#include "ui/frames/LuaCSFrame.h"
#include "ui/images/CurvedLine.h"
#include "ui/images/TPSpriteAtlas.h"
#include "ui/images/VexaFlowTexture.h"
#include "ui/images/VexaHttpTexture.h"
#include "ui/images/VexaLazyTexture.h"
#include "ui/input/DragDropItem.h"
#include "ui/input/DragDropRoot.h"
#include "ui/input/VexaScriptListener.h"
#include "ui/layout/ConstraintSticker.h"
#include "ui/layout/R7UIGrid.h"
#include "ui/layout/Stickers.h"
#include "ui/layout/VexaLandscape.h"
#include "ui/scenes/SceneLoad.h"
#include "ui/scroll/R7SVSettings.h"
#include "ui/scroll/R7UIDragScrollView.h"
#include "ui/scroll/R7UIScrollEndless.h"
#include "ui/scroll/R7UIScrollObjects.h"
#include "ui/scroll/ScrollSurface.h"
#include "ui/scroll/SpringScroll.h"
#include "ui/touch/TouchInputProvider.h"

namespace peldram {

void RegisterUITypes() {
    // The types are template arguments, so a new component needs its header included above as well
    // as its name in one of these lists.
    TypeRegistry::Add<GlueScreen, LuaCSFrame, SortedBehavior>();
    TypeRegistry::Add<CurvedLine, TPSpriteAtlas, VexaFlowTexture, VexaHttpTexture, VexaLazyTexture>();
    TypeRegistry::Add<GameIndexComponent, VexaScriptListener>();
    TypeRegistry::Add<DragDropContainer, DragDropItem, DragDropRoot, DragDropSurface, InteractableComponent>();
    TypeRegistry::Add<StretchedSticker, ResizeBoxSticker, DelegateSticker, ConstraintSticker, VexaPhotoFill,
                      VexaPhotoTack>();
    TypeRegistry::Add<VexaLandscape, VexaSasRefList, R7UIGrid>();
    TypeRegistry::Add<R7UIScrollView, R7UIDragScrollView, SpringScroll, R7SVSettings, R7UIScrollObjects,
                      R7UIScrollEndless, ScrollSurface>();
    TypeRegistry::Add<AudioSourceMgr, CameraFade, TouchInputProvider>();

    // The class and property names are plain strings that the compiler does not tie to the members
    // beside them. Renaming a member leaves its string, and whatever looks it up, unchanged.
    StaticProperties::Add("AudioSourceMgr", {HandleProperty("mInstance", AudioSourceMgr::mInstance)});
    StaticProperties::Add("CameraFade", {HandleProperty("fadeTemplate", CameraFade::fadeTemplate)});
    StaticProperties::Add("GlueScreen", {HandleProperty("STrans", GlueScreen::STrans)});
    StaticProperties::Add("DragDropRoot", {HandleProperty("root", DragDropRoot::root)});
    StaticProperties::Add("TouchInputProvider", {HandleProperty("instance", TouchInputProvider::instance)});
    // The progress comes from a function, so it goes in as a lambda that asks anew on each run,
    // not as a value taken at registration.
    StaticProperties::Add("SceneLoad", {{"progress", [] { return StaticText(SceneLoad::progress()); }}});
}

} // namespace peldram
