// The one full-screen overlay through which scenes fade to black and back.
#pragma once

#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/GameObject.h"

namespace peldram {

class RawImage;

class CameraFade final : public Component {
public:
    PELDRAM_TYPE

    // What the overlay is made from: an object with a RawImage. The application object holds it.
    static constinit inline Handle<GameObject> fadeTemplate;

    // Made on first use; null without the application object or the template.
    static Handle<CameraFade> instance();

    static void SetScreenOverlayColor(Color color);

    // Shows black at `alpha0` at once, and fades it to `endAlpha`. A fade that is still running is not ended: its
    // callback comes when its own tween completes. The callback comes on time even when there is no overlay.
    static void StartAlphaFade(float alpha0, float endAlpha, float duration, float delay,
                               std::function<void()> OnFadeFinish = {});

private:
    void OnCreated() override;
    void OnQuit() override { mInstance = nullptr; }

    static constinit inline Handle<CameraFade> mInstance;

    Strong<Texture> m_FadeTexture;
    Handle<RawImage> m_FadeRawImage;
};

} // namespace peldram
