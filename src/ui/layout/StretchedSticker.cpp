/*
 * Turns the camera's pixel size into UI units and passes control to two callback lists, which read
 * the result back through rawWidth and rawHeight. Stickers enter a list from OnCreated, either by
 * themselves or because the StretchedSticker lists them, and OnStarted makes the first measure.
 * Later measures can only come from ScreenSizeChanged.
 */
#include "ui/layout/StretchedSticker.h"

#include "core/Numbers.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/drawing/UIRoot.h"

namespace peldram {

const Type& StretchedSticker::StaticType() {
    static const Type type = Describe<StretchedSticker, Component>("StretchedSticker")
                                 .With("borderPadding", &StretchedSticker::borderPadding)
                                 .With("uiCamera", &StretchedSticker::uiCamera)
                                 .With("runOnlyOnce", &StretchedSticker::runOnlyOnce)
                                 .With("onStretched", &StretchedSticker::onStretched)
                                 .With("onAfterStretched", &StretchedSticker::onAfterStretched)
                                 .Build();
    return type;
}

float StretchedSticker::pixelSize() const {
    // Also 1 before OnStarted has looked for the root.
    return mRoot ? mRoot->PixelSizeAdjustment() : 1;
}

void StretchedSticker::AddOnStretched(Handle<Object> owner, Callback callback, bool oneShot) {
    mStretched.Add(owner, std::move(callback), oneShot);
}

void StretchedSticker::AddOnAfterStretched(Handle<Object> owner, Callback callback, bool oneShot) {
    mAfterStretched.Add(owner, std::move(callback), oneShot);
}

void StretchedSticker::SetOnStretched(Handle<Object> owner, Callback callback, bool oneShot) {
    mStretched.Set(owner, std::move(callback), oneShot);
}

void StretchedSticker::SetOnAfterStretched(Handle<Object> owner, Callback callback, bool oneShot) {
    mAfterStretched.Set(owner, std::move(callback), oneShot);
}

void StretchedSticker::OnCreated() {
    mScreenSizeChanged = Toolkit::OnScreenResize([this] { ScreenSizeChanged(); });
    // A listed Sticker that has registered itself already gives up that entry for this one, which lasts.
    for (const auto& [listed, callbacks] :
         {std::pair(&onStretched, &mStretched), {&onAfterStretched, &mAfterStretched}})
        for (const Handle<Sticker>& sticker : *listed)
            if (sticker)
                callbacks->Put(sticker, [sticker, self = Handle(this)] {
                    // Both handles are tested at each call, since either object may have gone
                    // since the entry was made.
                    if (sticker && self)
                        sticker->DoSticker(*self);
                });
}

// Only a sticker that runs once measures again. Its one-shot callbacks have lapsed by then, so a new size reaches only
// those that were added to last.
void StretchedSticker::ScreenSizeChanged() {
    // A change of size before the start is ignored: mRoot is not known yet, and OnStarted will
    // measure anyway.
    if (mStarted && runOnlyOnce)
        DoStretched();
}

void StretchedSticker::OnStarted() {
    // Has to come before DoStretched, which scales by this root.
    mRoot = gameObject().GetComponentInParent<UIRoot>();
    mStarted = true;
    DoStretched();
}

void StretchedSticker::DoStretched() {
    if (!uiCamera)
        uiCamera = Camera::FindForLayer(gameObject().Layer());
    // With no camera the old sizes stay, no callback runs and the component remains enabled.
    if (!uiCamera)
        return;

    Vector2 size(uiCamera->PixelWidth(), uiCamera->PixelHeight());
    // A pixelSize other than 1 implies that mRoot is set, so it can be used below; the height test
    // avoids dividing by zero. A camera of 1920 by 1080 with an active height of 720 gives 1280 by
    // 720.
    if (pixelSize() != 1 && size.y > 1)
        size = size * static_cast<float>(mRoot->ActiveHeight()) / size.y;
    mRawWidth = FloorToInt(size.x - borderPadding.x);
    mRawHeight = FloorToInt(size.y - borderPadding.y);

    // Both sizes have to be stored by now, because the callbacks read them.
    mStretched.Invoke();
    mAfterStretched.Invoke();
    // The resize subscription outlives this and is dropped only on destruction.
    if (runOnlyOnce)
        SetEnabled(false);
}

const Type& Sticker::StaticType() {
    static const Type type = Describe<Sticker, Component>("Sticker").Build();
    return type;
}

void Sticker::OnCreated() {
    const auto screen = widgetContainer ? widgetContainer->GetComponent<StretchedSticker>() : nullptr;
    if (!screen)
        return;
    // The entry belongs to this sticker and lapses with it, so only the screen is tested. It is
    // one-shot when the screen's runOnlyOnce is set.
    const auto layOut = [self = Handle(this), screen] {
        if (screen)
            self->DoSticker(*screen);
    };
    (*screen.*mPhase)(this, layOut, screen->runOnlyOnce);
}

Vector3 Sticker::MarkerIn(Handle<Transform> space, const GameObject& marker) {
    const Vector3 world = marker.transform().Position();
    // The way through world space leaves 480 as 480.00003, which would be rounded up to 481.
    constexpr float kPrecision = 256;
    return space ? glm::round(space->InverseTransformPoint(world) * kPrecision) / kPrecision : world;
}

glm::ivec2 Sticker::ExtentBetween(const GameObject& top, const GameObject& bottom) const {
    // Rounded up before the sign is dropped, so 480.5 gives 481 but -480.5 gives 480. The result
    // is never negative, whichever marker is further along.
    const Vector3 extent = MarkerIn(transform(), top) - MarkerIn(transform(), bottom);
    return {Truncate(std::abs(std::ceil(extent.x))), Truncate(std::abs(std::ceil(extent.y)))};
}

} // namespace peldram
