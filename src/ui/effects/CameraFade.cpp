/*
 * Keeps a single overlay object, creates it on demand from the template, and tweens the alpha of
 * its RawImage. Both public operations go through instance(), so neither needs any setup call, and
 * both cope with a missing overlay.
 */
#include "ui/effects/CameraFade.h"

#include "platform/engine/Application.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/images/RawImage.h"
#include "platform/tween/Tweens.h"

namespace peldram {

const Type& CameraFade::StaticType() {
    static const Type type = Describe<CameraFade, Component>("CameraFade").Build();
    return type;
}

Handle<CameraFade> CameraFade::instance() {
    const Handle<Component> application = Application::Current().mainComponent;
    // Nothing is remembered on failure, so each later call tries again until both the application
    // object and the template exist.
    if (!mInstance && application && fadeTemplate) {
        const Handle<GameObject> overlay = fadeTemplate->Instantiate(application->transform());
        overlay->SetName("CameraFade");
        mInstance = overlay->AddComponent<CameraFade>();
    }
    return mInstance;
}

void CameraFade::OnCreated() {
    // One pixel is enough, as the image stretches it over its whole area.
    m_FadeTexture = Texture::Create(Image(1, 1, Color::Black().ToBytes()));
    m_FadeRawImage = gameObject().GetComponent<RawImage>();
    if (m_FadeRawImage)
        m_FadeRawImage->texture = m_FadeTexture;
}

void CameraFade::SetScreenOverlayColor(Color color) {
    if (const Handle<CameraFade> self = instance())
        self->m_FadeTexture->SetImage(Image(1, 1, color.ToBytes()));
}

void CameraFade::StartAlphaFade(float alpha0, float endAlpha, float duration, float delay,
                                std::function<void()> OnFadeFinish) {
    // A fade that is still running goes on beside the new one, and its callback comes when it ends.
    const Handle<RawImage> image = instance() ? mInstance->m_FadeRawImage : nullptr;
    if (!image) {
        // Keeps the callback's timing without an image: a delay of 0.5 and a duration of 1 call it
        // after 1.5.
        Tweens::MakeSequence().AppendInterval(delay).AppendInterval(duration).OnComplete(std::move(OnFadeFinish));
        return;
    }
    // Set before the tween is made, so the overlay already shows `alpha0` during the delay.
    image->color = {0, 0, 0, alpha0};
    Tweens::To(
        *image, [](const RawImage& overlay) { return overlay.color.a; },
        [](RawImage& overlay, float alpha) { overlay.color.a = alpha; }, endAlpha, duration)
        .SetEase(Ease::Linear)
        .SetDelay(delay)
        .OnComplete(std::move(OnFadeFinish));
}

} // namespace peldram
