/*
 * Turns pointer travel and wheel turns into offsets and momentum in world space, and lets the
 * momentum run on after release. Movement ends in MoveRelative, which gathers fractions and raises
 * onDragScroll with whole units for the bound content to apply. Press has to come before Drag,
 * since it sets the drag plane, the last position and mShouldMove. OnAfterFrame coasts while
 * mShouldMove is set and no pointer is down, and clears it when the content comes to rest. The
 * distance to the clip's edge comes from cached bounds, so whatever moves the content has to
 * invalidate them.
 */
#include "ui/scroll/R7UIScrollView.h"

#include "core/Format.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/SpringMath.h"
#include "platform/toolkit/UITools.h"
#include "platform/toolkit/drawing/UIPanel.h"
#include "platform/toolkit/input/UICamera.h"
#include "ui/scroll/Raise.h"
#include "ui/scroll/SpringScroll.h"

#include <algorithm>

namespace peldram {

template <>
struct EnumNames<R7UIScrollView::SideEffect> {
    using enum R7UIScrollView::SideEffect;
    static constexpr std::pair<std::string_view, R7UIScrollView::SideEffect> kNames[] = {
        {"None", None}, {"ScrollUpDown", ScrollUpDown}, {"ScrollLoop", ScrollLoop}, {"ScrollTile", ScrollTile}};
};

template <>
struct EnumNames<R7UIScrollView::DragEffect> {
    using enum R7UIScrollView::DragEffect;
    static constexpr std::pair<std::string_view, R7UIScrollView::DragEffect> kNames[] = {
        {"None", None}, {"Momentum", Momentum}, {"MomentumAndSpring", MomentumAndSpring}};
};

namespace {

constexpr float kFriction = 9;
constexpr float kWheelFade = 20;
// At or below this length the momentum counts as rest, and the view stops coasting.
constexpr float kLeastMomentum = 0.01f;

} // namespace

const Type& R7UIScrollView::StaticType() {
    static const Type type = Describe<R7UIScrollView, Component>("R7UIScrollView")
                                 .With("side", &R7UIScrollView::side)
                                 .With("restrictWithinPanel", &R7UIScrollView::restrictWithinPanel)
                                 .With("disableDragIfFits", &R7UIScrollView::disableDragIfFits)
                                 .With("dragEffect", &R7UIScrollView::dragEffect)
                                 .With("smoothDragStart", &R7UIScrollView::smoothDragStart)
                                 .With("scale", &R7UIScrollView::scale)
                                 .With("scrollWheelFactor", &R7UIScrollView::scrollWheelFactor)
                                 .With("momentumAmount", &R7UIScrollView::momentumAmount)
                                 .With("iOSDragEmulation", &R7UIScrollView::iOSDragEmulation)
                                 .Build();
    return type;
}

void R7UIScrollView::ForcePreAwake() {
    const auto contents = gameObject().GetComponentsInChildren<ScrollContent>(true);
    // Takes the first content whose kind equals side, or none. The choice is kept, so a later
    // change of side has no effect on it until this runs again.
    const auto found = std::ranges::find_if(contents, [&](const auto& content) { return content->Kind() == side; });
    mContent = found != contents.end() ? *found : nullptr;
}

void R7UIScrollView::SaveBasePosition() {
    if (mContent)
        mContent->SaveBasePosition();
    // Whoever saves it has just moved the content.
    InvalidateBounds();
}

void R7UIScrollView::Press(bool pressed) {
    if (smoothDragStart && pressed) {
        mDragStarted = false;
        mDragStartOffset = {};
    }
    // Cleared before the early returns, so that a view that is disabled or has nothing to scroll
    // never stays pressed.
    mPressed = false;
    if (!IsActiveAndEnabled())
        return;
    InvalidateBounds();
    mShouldMove = shouldMove();
    if (!mShouldMove)
        return;

    mPressed = pressed;
    if (pressed) {
        // A press stops content that is still coasting, and drops what is left of the wheel.
        mMomentum = {};
        mScroll = 0;
        DisableSpring();
        mLastPos = UICamera::LastHitPoint();
        // The drag plane passes through the point that was hit and faces along the view's own z
        // axis, so the content stays under the pointer when the view is turned.
        mPlane = {transform().TransformDirection({0, 0, -1}), mLastPos};
    } else if (mDragStarted) {
        if (IsRestricted() && dragEffect == DragEffect::MomentumAndSpring)
            RestrictWithinBounds(false);
        Raise(onDragFinished);
    }
}

void R7UIScrollView::Drag() {
    if (!IsActiveAndEnabled() || !mShouldMove)
        return;
    const auto travel = FollowPointer();
    if (!travel)
        return;
    // The factors in scale belong to the view's own axes, so the travel is turned into them,
    // scaled, and turned back. A scale of {0, 1, 1} drops the sideways part even in a rotated
    // view.
    Vector3 offset = transform().TransformDirection(transform().InverseTransformDirection(*travel) * scale);
    // With the default momentumAmount of 35 the factor is 0.469, so a travel of 10 adds 4.69.
    // OnAfterFrame dampens the sum even while the pointer is down, so the latest travel counts
    // most.
    mMomentum += offset * (momentumAmount * 0.02f * 0.67f);
    // Past the edge the content follows at half speed. The whole momentum is halved too, not just
    // this event's share, so it fades quickly with each further event.
    if (iOSDragEmulation && glm::length(CachedConstrainOffset()) > 0.005f) {
        offset *= 0.5f;
        mMomentum *= 0.5f;
    }
    MoveAbsolute(offset);
    // Without the spring nothing would bring the content back later, so it is held at the edge
    // right away.
    if (IsRestricted() && dragEffect != DragEffect::MomentumAndSpring)
        RestrictWithinBounds(true);
    SpringDrag();
}

// How far the pointer has come on the drag plane since the last time.
std::optional<Vector3> R7UIScrollView::FollowPointer() {
    Pointer* pointer = UICamera::CurrentPointer();
    if (!pointer)
        return std::nullopt;
    pointer->clickNotification = ClickNotification::BasedOnDelta;
    // True once for each press: the exchange marks the drag as started, and the travel up to now
    // is kept as an offset to take off. If that travel is 12 at screen x 112, the ray goes through
    // 100, and at 115 through 103, so the content does not jump when the drag begins.
    if (smoothDragStart && !std::exchange(mDragStarted, true)) {
        mDragStartOffset = pointer->totalDelta;
        Raise(onDragStarted);
    }

    const Handle<Camera> camera = UICamera::CurrentCamera();
    if (!camera)
        return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(pointer->position - (smoothDragStart ? mDragStartOffset : Vector2(0)));
    const auto distance = mPlane.Raycast(ray);
    // When the ray misses the plane, mLastPos stays as it was, and the next hit covers the whole
    // distance since then.
    if (!distance)
        return std::nullopt;
    const Vector3 before = std::exchange(mLastPos, ray.GetPoint(*distance));
    return mLastPos - before;
}

void R7UIScrollView::Scroll(float delta) {
    if (!IsActiveAndEnabled() || scrollWheelFactor == 0)
        return;
    DisableSpring();
    mShouldMove = shouldMove();
    // Turning the wheel the other way takes effect at once. With a factor of 2 and 3 still left, a
    // turn of -1 gives -2 and not 1.
    if ((mScroll < 0) != (delta < 0))
        mScroll = 0;
    mScroll += scrollWheelFactor * delta;
}

void R7UIScrollView::OnAfterFrame() {
    const float deltaTime = Time::UnscaledDelta();
    if (!mShouldMove || mPressed) {
        // A finger that rests loses its swing.
        mScroll = 0;
        // The distance that Dampen returns is dropped here: the momentum shrinks, but nothing
        // moves.
        Dampen(mMomentum, kFriction, deltaTime);
        return;
    }
    mMomentum -= scale * (mScroll * 0.05f);
    if (glm::length(mMomentum) <= kLeastMomentum) {
        mScroll = 0;
        mMomentum = {};
        // Ends the coasting. Nothing moves from here until a press, a wheel turn or
        // SetCurrentMomentum sets it again.
        mShouldMove = false;
        return;
    }
    mScroll = SpringStep(mScroll, 0, kWheelFade, deltaTime);
    MoveAbsolute(Dampen(mMomentum, kFriction, deltaTime));
    SpringDrag();
    if (IsRestricted())
        RestrictWithinBounds(false);
}

bool R7UIScrollView::MoveRelative(Vector3 relative) {
    mBasedOnDelta += Vector2(relative);
    // Rounds down, so the remainder stays from 0 up to 1. A remainder of 0.5 and a movement of
    // 0.75 give a step of 1 and keep 0.25; a movement of -0.25 from 0 gives a step of -1 and keeps
    // 0.75. No travel is lost in the sum.
    const Vector2 step = glm::floor(mBasedOnDelta);
    mBasedOnDelta -= step;
    if (step != Vector2(0)) {
        // Comes before the callback, so that a listener that asks for the bounds after the content
        // has moved gets them measured anew.
        InvalidateBounds();
        Raise(onDragScroll, Vector3(step, 0));
    }
    return !mBounds;
}

void R7UIScrollView::MoveAbsolute(Vector3 absolute) {
    // Subtracting the transformed origin cancels the view's own position, which leaves the
    // movement itself in local units.
    MoveRelative(transform().InverseTransformPoint(absolute) - transform().InverseTransformPoint(Vector3(0)));
}

bool R7UIScrollView::RestrictWithinBounds(bool instant) {
    const Vector3 constraint = CachedConstrainOffset();
    if (glm::length(constraint) <= 0.001f)
        return false;
    if (instant || dragEffect != DragEffect::MomentumAndSpring) {
        MoveRelative(constraint);
        // Otherwise the rest of the swing would carry the content out again in the next frame.
        mMomentum = {};
        mScroll = 0;
    } else if (mContent) {
        // The distance is multiplied by scale, so a locked axis gets a target of 0.
        SpringScroll::Begin(gameObject(), constraint * scale, kSpringStrength, side);
    }
    return true;
}

Vector3 R7UIScrollView::ConstrainOffset() {
    InvalidateBounds();
    return CachedConstrainOffset();
}

Vector3 R7UIScrollView::CachedConstrainOffset() {
    const Handle<UIPanel> clip = panel();
    // Without a panel there is no edge, and the content never counts as outside.
    return clip ? clip->ConstrainOffset(bounds().min, bounds().max) : Vector3(0);
}

const Bounds& R7UIScrollView::bounds() {
    if (!mBounds)
        mBounds = UITools::RelativeWidgetBounds(transform());
    return *mBounds;
}

Handle<UIPanel> R7UIScrollView::panel() const {
    return gameObject().GetComponent<UIPanel>();
}

bool R7UIScrollView::IsRestricted() const {
    return restrictWithinPanel && panel() && panel()->Clips();
}

bool R7UIScrollView::shouldMove() {
    if (!disableDragIfFits || !panel())
        return true;
    const Vector4 clip = panel()->FinalClipRegion();
    // The region holds its centre in x and y and its size in z and w. A width of 200 gives a reach
    // of 100, so around centre 0 content that ends at 120 sticks out. A size of 0 takes the full
    // screen size as the reach.
    const Vector2 reach(clip.z != 0 ? clip.z / 2 : Screen::Width(), clip.w != 0 ? clip.w / 2 : Screen::Height());
    const auto sticksOut = [&](int axis) {
        // A locked axis does not count, however far the content sticks out along it.
        return std::abs(scale[axis]) > 1e-6f &&
               (bounds().min[axis] < clip[axis] - reach[axis] || bounds().max[axis] > clip[axis] + reach[axis]);
    };
    return sticksOut(0) || sticksOut(1);
}

bool R7UIScrollView::IsContentLongerThanClip(int axis) {
    const Handle<UIPanel> clip = panel();
    if (!clip)
        return false;
    const float softness = clip->clipping == Clipping::SoftClip ? clip->clipSoftness[axis] : 0;
    // Compares sizes and not positions. The soft edge is counted at both ends: content of 190 with
    // a softness of 10 makes 210, which is longer than a clip of 200. The index 2 + axis picks the
    // region's width or height.
    return bounds().Size()[axis] + 2 * softness > clip->FinalClipRegion()[2 + axis];
}

void R7UIScrollView::SetCurrentMomentum(Vector3 momentum) {
    mMomentum = momentum;
    // Without this OnAfterFrame would only dampen the momentum. It also skips the test in
    // shouldMove, so content that fits the clip can be set moving too.
    mShouldMove = true;
}

void R7UIScrollView::EnableSpring(bool enabled) {
    if (!mContent || side != SideEffect::ScrollUpDown)
        return;
    if (const auto spring = mContent->gameObject().GetComponent<SpringScroll>())
        spring->SetEnabled(enabled);
}

void R7UIScrollView::SpringDrag() {
    if (IsActiveAndEnabled() && mContent && panel())
        mContent->MoveDrag(panel()->FinalClipRegion());
}

const Type& ScrollContent::StaticType() {
    static const Type type = Describe<ScrollContent, Component>("ScrollContent").Build();
    return type;
}

void ScrollContent::RequireInit() const {
    if (!mIsInitialized)
        throw std::logic_error(Format("the scroll content {0} needs Init first", Name()));
}

R7UIScrollView& ScrollContent::RequireView() const {
    RequireInit();
    if (!mScroll)
        throw std::logic_error(Format("the scroll content {0} needs an R7UIScrollView above it", Name()));
    return *mScroll;
}

void ScrollContent::BindToView() {
    // Comes first, so that the base position is known even when there is no view above.
    SaveBasePosition();
    mScroll = gameObject().GetComponentInParent<R7UIScrollView>();
    if (!mScroll)
        return;
    mScroll->ForcePreAwake();
    // The view has a single slot for steps, so the content that binds last receives them.
    mScroll->onDragScroll = [self = Handle(this)](Vector3 step) {
        if (self)
            self->OnDragScroll(step);
    };
}

} // namespace peldram
