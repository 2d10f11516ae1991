// Sweeps a band of light across the lazy texture on its object, pauses, and sweeps again. The band moves with each
// picture drawn rather than with the clock, so it waits while the widget is out of view.
#pragma once

#include "core/lists/CallbackList.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/Component.h"

namespace peldram {

class VexaFlowTexture final : public Component {
public:
    PELDRAM_TYPE

    // Null without the flow-light shader.
    static Handle<Material> CreateMaterial();

    void PlayOnceAgain();
    // To be called after the widget has been given another image.
    void RetryTexture();

    // The offset gained with each picture.
    float mUvSpeed = 0.008f;
    // Seconds from the end of a sweep to the next.
    float mTimeInteval = 3;

private:
    static constexpr float mUvXMax = 0.5f;

    void OnCreated() override;
    void OnDestroyed() override;

    void UpdateMaterial(Material& material);

    Strong<Material> mCurMaterial;
    Subscription mRendering;
    float mUvAdd = 0;
    bool mIsPlaying = false;
    // When the replays fall due, in game time. They are not routines, which would end when the object is hidden.
    std::vector<double> mReplays;
};

} // namespace peldram
