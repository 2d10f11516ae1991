/*
 * A frame's visibility is its local z: BringToFront and BringToBack set it, and a screen resize
 * corrects it for hidden frames. FadeOutTime changes along with it and tells the frame layer's gc
 * which frame has been hidden longest. Draw order is separate and is passed on to the strata
 * object, which exists from OnCreated until DOFadeInDestroy.
 */
#include "ui/frames/LuaCSFrame.h"

#include "platform/engine/graphics/Camera.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/drawing/UIRoot.h"
#include "ui/bindings/LuaToVexa.h"
#include "ui/frames/R2UI2DParent.h"

namespace peldram {
namespace {

constexpr int kHeightWithoutRoot = 640;
// Far enough for any camera that may turn up later.
constexpr float kFarPlaneWithoutCamera = 1000;

float DepthInUnits(float halfHeights) {
    const Handle<UIRoot> root = R2UI2DParent::GetVexaRoot();
    return static_cast<float>(root ? root->ActiveHeight() : kHeightWithoutRoot) * halfHeights * 0.5f;
}

float HiddenDepth() {
    const Handle<Camera> camera = R2UI2DParent::GetCamera();
    // One half height past the far plane. With neither root nor camera this is (1000 + 1) * 640 *
    // 0.5 = 320320.
    return DepthInUnits((camera ? camera->farClipPlane : kFarPlaneWithoutCamera) + 1);
}

} // namespace

const Type& LuaCSFrame::StaticType() {
    static const Type type = Describe<LuaCSFrame, LuaToVariables>("LuaCSFrame").Build();
    return type;
}

int LuaCSFrame::GetFrameStrata() const {
    // Without the strata object the answer is a fixed 1, and the setters do nothing.
    return mStrata ? mStrata->frameStrata() : static_cast<int>(VexaFrameStrata::BACKGROUND);
}

int LuaCSFrame::GetFrameLevel() const {
    return mStrata ? mStrata->frameLevel() : 0;
}

void LuaCSFrame::SetFrameStrata(int strata) {
    if (mStrata)
        mStrata->SetFrameStrata(strata);
}

void LuaCSFrame::SetFrameLevel(int level) {
    if (mStrata)
        mStrata->SetFrameLevel(level);
}

void LuaCSFrame::BringToFront(float value) {
    transform().SetLocalPosition({0, 0, DepthInUnits(value)});
    mDepthInBackground = false;
    // The largest value ranks a visible frame behind every hidden one in gc's search for the
    // oldest.
    FadeOutTime = kInFront;
}

void LuaCSFrame::BringToBack() {
    transform().SetLocalPosition({0, 0, HiddenDepth()});
    mDepthInBackground = true;
    FadeOutTime = R2UI2DParent::Current().currentTime();
}

// A root that grows higher is scaled down, which would pull a hidden frame back in front of the far plane.
void LuaCSFrame::StayBehindTheCamera() {
    // Only z is recomputed; x and y keep whatever the frame was given.
    if (mDepthInBackground)
        transform().SetLocalPosition({Vector2(transform().LocalPosition()), HiddenDepth()});
}

void LuaCSFrame::OnCreated() {
    mScreenResized = Toolkit::OnScreenResize([this] { StayBehindTheCamera(); });
    Init();
    // The panels are recorded before the module's OnLoad, so a stratum set from there is applied
    // and not dropped.
    mStrata.emplace().Init(gameObject());
    CallOnLoadFunction();
}

void LuaCSFrame::OnDestroyed() {
    // The callback captures a bare `this`, so it is let go before the base class tears down.
    mScreenResized = {};
    LuaToVariables::OnDestroyed();
}

void LuaCSFrame::OnUnbinding() {
    LuaToVexa::Unref(frameName, Self());
}

} // namespace peldram
