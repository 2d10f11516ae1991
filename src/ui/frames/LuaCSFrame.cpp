#include "ui/frames/LuaCSFrame.h"

#include "platform/engine/graphics/Camera.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/drawing/UIRoot.h"
#include "ui/bindings/LuaToVexa.h"
#include "ui/frames/R2UI2DParent.h"

namespace peldram {
namespace {

constexpr int kHeightWithoutRoot = 640;
// Far enough for any camera that may turn up later.
constexpr float kFarPlaneWithoutCamera = 1000;

} // namespace

const Type& LuaCSFrame::StaticType() {
    static const Type type = Describe<LuaCSFrame, LuaToVariables>("LuaCSFrame").Build();
    return type;
}

int LuaCSFrame::GetFrameStrata() const {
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
    PlaceAtDepth(value);
    mDepthInBackground = false;
    FadeOutTime = kInFront;
}

void LuaCSFrame::BringToBack() {
    const Handle<Camera> camera = R2UI2DParent::GetCamera();
    PlaceAtDepth((camera ? camera->farClipPlane : kFarPlaneWithoutCamera) + 1);
    mDepthInBackground = true;
    FadeOutTime = R2UI2DParent::Current().currentTime();
}

void LuaCSFrame::PlaceAtDepth(float value) {
    const Handle<UIRoot> root = R2UI2DParent::GetVexaRoot();
    const auto height = static_cast<float>(root ? root->ActiveHeight() : kHeightWithoutRoot);
    transform().SetLocalPosition({0, 0, height * value * 0.5f});
}

void LuaCSFrame::OnCreated() {
    Init();
    mStrata.emplace().Init(gameObject());
    CallOnLoadFunction();
}

void LuaCSFrame::OnUnbinding() {
    LuaToVexa::Unref(Name(), Self());
}

} // namespace peldram
