// Measures the usable screen in UI units when it starts, and then lets the components that depend on that lay
// themselves out.
#pragma once

#include "core/lists/CallbackList.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/toolkit/EventDelegate.h"

namespace peldram {

class Camera;
class Sticker;
class UIRoot;

class StretchedSticker final : public Component {
public:
    PELDRAM_TYPE

    int rawWidth() const { return mRawWidth; }
    int rawHeight() const { return mRawHeight; }
    // Units per pixel.
    float pixelSize() const;

    // After each measure the "Stretched" callbacks run and then the "AfterStretched" ones, which therefore find markers
    // where the first have put them. A callback lapses with its owner. Set drops the others of its kind.
    using Callback = std::function<void()>;
    void AddOnStretched(Handle<Object> owner, Callback callback, bool oneShot);
    void AddOnAfterStretched(Handle<Object> owner, Callback callback, bool oneShot);
    void SetOnStretched(Handle<Object> owner, Callback callback, bool oneShot);
    void SetOnAfterStretched(Handle<Object> owner, Callback callback, bool oneShot);
    // Drops the "Stretched" callbacks only.
    void Clear() { mStretched.Clear(); }

    // Taken off the measured width and height.
    Vector2 borderPadding{};
    // The one that sees its layer, unless set.
    Handle<Camera> uiCamera;
    // When set, each Sticker is laid out once, and only this sticker measures again when the screen changes its size:
    // the new size reaches the callbacks that are not one-shot, such as those listed below. Otherwise nothing is
    // measured again.
    bool runOnlyOnce = true;
    // Stickers that an author lists, to be laid out after every measure however runOnlyOnce is set, in this order,
    // ahead of those that register themselves.
    std::vector<Handle<Sticker>> onStretched;
    std::vector<Handle<Sticker>> onAfterStretched;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override { mScreenSizeChanged = {}; }
    void ScreenSizeChanged();
    void DoStretched();

    EventDelegateList mStretched;
    EventDelegateList mAfterStretched;
    Subscription mScreenSizeChanged;
    Handle<UIRoot> mRoot;
    int mRawWidth = 2;
    int mRawHeight = 2;
    bool mStarted = false;
};

// The base of the components that a StretchedSticker lays out. One that is created after its container has started
// waits for the next measure.
class Sticker : public Component {
public:
    PELDRAM_TYPE

protected:
    friend class StretchedSticker;
    using Phase = decltype(&StretchedSticker::AddOnStretched);

    explicit Sticker(Phase phase) : mPhase(phase) {}

    void OnCreated() override;
    virtual void DoSticker(const StretchedSticker& screen) = 0;

    // Where a marker is in a transform's space; without a transform, in the world.
    static Vector3 MarkerIn(Handle<Transform> space, const GameObject& marker);
    // The whole units across and up from the bottom marker to the top one, in this object's space.
    glm::ivec2 ExtentBetween(const GameObject& top, const GameObject& bottom) const;

    // The object that carries the StretchedSticker.
    Handle<GameObject> widgetContainer;

private:
    Phase mPhase;
};

} // namespace peldram
