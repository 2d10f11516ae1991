// Turns drags and wheel turns over the clipping panel on its object into scrolling, with momentum and a spring at the
// edges. It moves nothing itself: it hands whole-unit steps to the one ScrollContent that has bound itself to it.
#pragma once

#include "platform/engine/graphics/Ray.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/toolkit/Bounds.h"

namespace peldram {

class ScrollContent;
class UIPanel;

class R7UIScrollView final : public Component {
public:
    PELDRAM_TYPE

    // The kind of content: a list or an endless ring. The other two bind nothing and have no spring.
    enum class SideEffect { None, ScrollUpDown, ScrollLoop, ScrollTile };
    // With the spring, content may be dragged past the edge and comes back; otherwise it is held inside.
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    static constexpr float kSpringStrength = 13;

    // Binds the first content of its kind on or below its object.
    void ForcePreAwake();
    void SaveBasePosition();

    // These two are for the pointer whose event is being delivered.
    void Press(bool pressed);
    void Drag();
    void Scroll(float delta);

    // Fractions of a unit are kept for later. True when the cached bounds are out of date afterwards.
    bool MoveRelative(Vector3 relative);
    void MoveAbsolute(Vector3 absolute);
    // Brings the content back inside the clip, at once or by the spring. False when it is inside already.
    bool RestrictWithinBounds(bool instant);
    // How far the content is outside, measured afresh.
    Vector3 ConstrainOffset();

    // Around all widgets below it. Cached until a step, a press or InvalidateBounds.
    const Bounds& bounds();
    void InvalidateBounds() { mBounds.reset(); }
    Handle<UIPanel> panel() const;

    bool shouldMove();
    bool shouldMoveHorizontally() { return IsContentLongerThanClip(0); }
    bool shouldMoveVertically() { return IsContentLongerThanClip(1); }
    // In world space.
    Vector3 currentMomentum() const { return mMomentum; }
    void SetCurrentMomentum(Vector3 momentum);

    // These switch a spring on the bound list's own object.
    void DisableSpring() { EnableSpring(false); }
    void RetrySpring() { EnableSpring(true); }
    // Tells the content that a movement is over, so that a ring can recycle its slots.
    void SpringDrag();

    SideEffect side = SideEffect::ScrollUpDown;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    // Ignores the travel that starts a drag. Without it the start and end of a drag are not reported either.
    bool smoothDragStart = true;
    // A factor on each axis of the movement; 0 locks the axis.
    Vector3 scale{1};
    float scrollWheelFactor = 0;
    float momentumAmount = 35;
    // Halves the movement while the content is past the edge.
    bool iOSDragEmulation = true;

    std::function<void()> onDragStarted;
    std::function<void(Vector3 step)> onDragScroll;
    std::function<void()> onDragFinished;

private:
    void OnAfterFrame() override;

    std::optional<Vector3> FollowPointer();
    Vector3 CachedConstrainOffset();
    bool IsRestricted() const;
    bool IsContentLongerThanClip(int axis);
    void EnableSpring(bool enabled);

    Handle<ScrollContent> mContent;
    std::optional<Bounds> mBounds;
    // The movement that has not made a whole unit yet.
    Vector2 mBasedOnDelta{};
    Vector3 mMomentum{};
    // What is left of the wheel's turns.
    float mScroll = 0;
    bool mShouldMove = false;

    bool mPressed = false;
    bool mDragStarted = false;
    Vector2 mDragStartOffset{};
    Plane mPlane;
    Vector3 mLastPos{};
};

// What a scroll view moves: the base of the list and of the endless ring.
class ScrollContent : public Component {
public:
    PELDRAM_TYPE

    // Children with this tag move with the content but are none of its items.
    static constexpr std::string_view kTailTag = "HideWithIn";

    // The nearest view on or above its object; null before it is initialised.
    Handle<R7UIScrollView> ScrollView() const { return mScroll; }
    // The same, throwing where that is null.
    R7UIScrollView& RequireView() const;
    void SaveBasePosition() { mBasedOnPos = transform().LocalPosition(); }

    virtual R7UIScrollView::SideEffect Kind() const = 0;
    virtual void OnDragScroll(Vector3 step) = 0;
    // After each movement, with the panel's final clip region.
    virtual void MoveDrag(Vector4 /*clip*/) {}

protected:
    // Notes the base position, finds the view and takes over its steps.
    void BindToView();
    void RequireInit() const;

    Handle<R7UIScrollView> mScroll;
    Vector3 mBasedOnPos{};
    bool mIsInitialized = false;
};

} // namespace peldram
