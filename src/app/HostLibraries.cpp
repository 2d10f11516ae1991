/*
 * Lists the functions that publish the host's tables to Lua. Nothing is registered here: Host
 * hands the list to LuaToAddonMgr when it makes its services, and the load routine initialises
 * that manager later.
 */
#include "app/HostLibraries.h"

#include "api/morvid/LuaToGameFunc.h"
#include "api/morvid/LuaToMorvid.h"
#include "api/objects/LuaToGameObject.h"
#include "app/LuaToAppLoad.h"
#include "puzzle/LuaToPuzzle.h"
#include "script/strings/LuaToCString.h"
#include "tables/packed/LuaToMB.h"
#include "ui/bindings/LuaToControls.h"
#include "ui/bindings/LuaToScroll.h"
#include "ui/bindings/LuaToVexa.h"
#include "ui/bindings/LuaToWidgets.h"

namespace peldram {

// A new library needs its Register function in this list to reach the scripts. If it extends a
// table of another library, it has to stand below that one. The formatter is switched off to keep
// one entry on each line, so the order is easy to read and change.
std::vector<LuaToAddonMgr::HostLibrary> HostLibraries() {
    // clang-format off
    return {
        LuaToVexa::Register,
        LuaToGameObject::Register,
        LuaToMorvid::Register,
        LuaToGameFunc::Register,
        LuaToAppLoad::Register,
        LuaToCString::Register,
        LuaToMB::Register,
        LuaToFrame::Register,
        LuaToFontString::Register,
        LuaToSlider::Register,
        LuaToTexture::Register,
        LuaToInputField::Register,
        LuaToButton::Register,
        LuaToDragDropItem::Register,
        LuaToCheckButton::Register,
        LuaToScrollSurface::Register,
        LuaToScrollView::Register,
        LuaToScrollObjects::Register,
        LuaToScrollEndless::Register,
        LuaToVexaLazyTexture::Register,
        LuaToHttpTexture::Register,
        LuaToPuzzle::RegisterWordPuzzle,
        LuaToPuzzle::RegisterWordGlobal,
        LuaToPuzzle::RegisterWordCreator,
        LuaToPuzzle::RegisterWordLINE,
        LuaToPuzzle::RegisterBlockFlowing,
    };
    // clang-format on
}

} // namespace peldram
