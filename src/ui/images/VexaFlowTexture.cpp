/*
 * Ties the sweep to the widget's render callback: creation makes the material, subscribes and
 * starts the first sweep, and each callback then moves the offset and decides whether the light
 * shows. The end of a sweep leaves a due time in a list, and a later callback that finds it past
 * starts the next.
 */
#include "ui/images/VexaFlowTexture.h"

#include "assets/GameResident.h"
#include "platform/engine/Time.h"
#include "platform/engine/objects/Fields.h"
#include "ui/images/VexaLazyTexture.h"
#include "ui/images/VexaShaderMgr.h"

namespace peldram {
namespace {

void ShowLight(Material& material, bool show) {
    material.SetFloat("_IsOpenFlowLight", show ? 1 : 0);
}

} // namespace

const Type& VexaFlowTexture::StaticType() {
    static const Type type = Describe<VexaFlowTexture, Component>("VexaFlowTexture").Build();
    return type;
}

Handle<Material> VexaFlowTexture::CreateMaterial() {
    const Handle<Shader> shader = VexaShaderMgr::Load("Unlit/EffectFlowLight");
    if (!shader)
        return {};
    const Handle<Material> material = Material::Create(shader);
    material->SetTexture("_FlowLightTex", GameResident::Current().gFLOWLIGHT);
    return material;
}

// Calling it in mid-sweep starts over from zero; replays already waiting keep their due times.
void VexaFlowTexture::PlayOnceAgain() {
    mUvAdd = 0;
    mIsPlaying = true;
}

void VexaFlowTexture::RetryTexture() {
    const Handle<VexaLazyTexture> widget = gameObject().GetComponent<VexaLazyTexture>();
    if (!widget)
        return;
    if (!mCurMaterial)
        mCurMaterial = CreateMaterial();
    if (mCurMaterial)
        mCurMaterial->SetMainTexture(widget->MainTexture());
}

void VexaFlowTexture::OnCreated() {
    mCurMaterial = CreateMaterial();
    if (const Handle<VexaLazyTexture> widget = gameObject().GetComponent<VexaLazyTexture>()) {
        mRendering = widget->onRender.Subscribe([this](Material& material) { UpdateMaterial(material); });
        widget->SetMaterial(mCurMaterial);
    }
    PlayOnceAgain();
}

void VexaFlowTexture::OnDestroyed() {
    // The callback holds a bare pointer to this component, so the subscription must not outlive
    // it.
    mRendering = nullptr;
    mCurMaterial = nullptr;
    // Or the band would stay where the sweep left it.
    const Handle<VexaLazyTexture> widget = gameObject().GetComponent<VexaLazyTexture>();
    if (widget && widget->DrawCall() && widget->DrawCall()->GetMaterial())
        ShowLight(*widget->DrawCall()->GetMaterial(), false);
}

void VexaFlowTexture::UpdateMaterial(Material& material) {
    // Several replays due at once make a single restart.
    if (std::erase_if(mReplays, [](double due) { return due <= Time::Scaled(); }) > 0)
        PlayOnceAgain();

    if (mIsPlaying) {
        // With the defaults the 63rd picture ends the sweep, as 63 * 0.008 = 0.504 is the first
        // offset to reach 0.5, and the same call switches the light off.
        mUvAdd += mUvSpeed;
        material.SetFloat("_FlowLightOffset", mUvAdd);
        if (mUvAdd >= mUvXMax) {
            mIsPlaying = false;
            mReplays.push_back(Time::Scaled() + mTimeInteval);
        }
    }
    ShowLight(material, mIsPlaying);
}

} // namespace peldram
