/*
 * Ties the frame layer to a scene: creation clears it and hands it this object as canvas, and
 * destruction takes that back. Opening the glue frame runs as a routine that ends a frame later,
 * so Init returns before the frame exists.
 */
#include "ui/frames/GlueScreen.h"

#include "assets/AssetBundleManager.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/drawing/UIRoot.h"
#include "platform/toolkit/input/UICamera.h"
#include "ui/frames/LuaCSFrame.h"
#include "ui/frames/R2UI2DParent.h"

namespace peldram {
namespace {

Routine OpenGlueFrame() {
    // The strong handle keeps the template loaded across the wait below.
    const Strong<GameObject> glueTemplate = AssetBundleManager::Load<GameObject>(GlueScreen::GxPREFAB);
    if (!glueTemplate)
        co_return;
    co_await NextFrame();

    const Handle<LuaCSFrame> frame = R2UI2DParent::GetOrCreateFrame("Backstage.glue", glueTemplate);
    if (!frame)
        co_return;
    frame->SetFrameStrata(static_cast<int>(VexaFrameStrata::BACKGROUND));
    // A newly made frame starts hidden, so it has to be brought forward explicitly; 0 puts it
    // level with the canvas.
    frame->BringToFront(0);
    // Sent last, so that a frame which bound itself to the event while loading receives it.
    if (GlueScreen::Settings::Current().glue_conf == GlueScreen::k_acct_app1st)
        R2UI2DParent::CallOnEvent("SCENE_ACCOUNT_LOGIN");
}

} // namespace

const Type& GlueScreen::StaticType() {
    static const Type type = Describe<GlueScreen, Component>("GlueScreen").Build();
    return type;
}

void GlueScreen::Init() {
    if (Settings::Current().glue_conf == k_acct_app1st)
        GlueScreenToACCOUNT();
}

void GlueScreen::GlueScreenToACCOUNT() {
    StartRoutine(OpenGlueFrame());
}

void GlueScreen::OnCreated() {
    STrans = transform();
    R2UI2DParent::Clear();
    R2UI2DParent::Current().ParentCanvas = gameObject();
    // GetVexaRoot reads ParentCanvas, so the canvas has to be set first.
    if (R2UI2DParent::GetVexaRoot())
        R2UI2DParent::AdaptVexaPortrait();
    R2UI2DParent::Current().VexaCamera = gameObject().GetComponentInChildren<UICamera>();
    Settings::Current().glue_conf = Settings::Current().glue_conf_s;
    Init();
}

void GlueScreen::OnDestroyed() {
    Settings::Current().glue_conf = k_0;
    STrans = nullptr;
    R2UI2DParent::Current().VexaCamera = nullptr;
    R2UI2DParent::Current().ParentCanvas = nullptr;
    R2UI2DParent::Clear();
}

} // namespace peldram
