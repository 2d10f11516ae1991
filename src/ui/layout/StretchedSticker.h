// Measures the usable screen in UI units when it starts, and then lets the components that depend on that lay
// themselves out.
#pragma once

#include "core/lists/CallbackList.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/toolkit/EventDelegate.h"

namespace peldram {

class Camera;
class UIRoot;

class StretchedSticker final : public Component {
public:
    PELDRAM_TYPE

    int rawWidth() const { return mRawWidth; }
    int rawHeight() const { return mRawHeight; }
    // Units per pixel.
    float pixelSize() const;

    // Empties onStretched only.
    void Clear() { onStretched.Clear(); }

    // Taken off the measured width and height.
    Vector2 borderPadding{};
    // The one that sees its layer, unless set.
    Handle<Camera> uiCamera;
    // When set, each Sticker is laid out once, and a new screen size only reaches callbacks that are not one-shot.
    bool runOnlyOnce = true;
    // Both run after each measure, in this order, so the second finds markers where the first has put them.
    EventDelegateList onStretched;
    EventDelegateList onAfterStretched;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override { mScreenSizeChanged = {}; }
    void DoStretched();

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
    using Phase = EventDelegateList StretchedSticker::*;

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
