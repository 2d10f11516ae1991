/*
 * Eases a covered distance towards a target and gives the view the difference in each frame, so a
 * drag or another movement in between is not overwritten. Begin sets the target and enables the
 * component; OnFrame works until the target is near and disables it again.
 */
#include "ui/scroll/SpringScroll.h"

#include "platform/engine/Time.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/SpringMath.h"

namespace peldram {

const Type& SpringScroll::StaticType() {
    static const Type type = Describe<SpringScroll, Component>("SpringScroll")
                                 .With("target", &SpringScroll::target)
                                 .With("strength", &SpringScroll::strength)
                                 .Build();
    return type;
}

Handle<SpringScroll> SpringScroll::Begin(GameObject& go, Vector3 constraint, float strength,
                                         R7UIScrollView::SideEffect side) {
    const auto spring = go.GetOrAddComponent<SpringScroll>();
    spring->target = constraint;
    spring->strength = strength;
    // The new target is measured from where the content is now, so the distance covered starts at
    // zero, also when a spring is still running.
    spring->mLastPos = {};
    spring->SetSpringDrag(side);
    spring->SetEnabled(true);
    return spring;
}

void SpringScroll::SetSpringDrag(R7UIScrollView::SideEffect side) {
    using enum R7UIScrollView::SideEffect;
    mRolls = side == ScrollUpDown || side == ScrollLoop;
}

void SpringScroll::OnFrame() {
    const auto view = gameObject().GetComponent<R7UIScrollView>();
    // For any other kind of content, or without a view, the spring switches itself off in its
    // first frame.
    if (!mRolls || !view)
        return SetEnabled(false);

    const Vector3 before = std::exchange(mLastPos, SpringStep(mLastPos, target, strength, Time::UnscaledDelta()));
    // With a target of 100, going from 60 covered to 68 makes a step of 8.
    const Vector3 step = mLastPos - before;
    // The handle is tested again after the move, because the callbacks that a step raises may
    // destroy the view.
    if (glm::length(step) > mThresholdInst && view->MoveRelative(step) && view)
        view->SpringDrag();
    if (!view || glm::distance(target, mLastPos) > mThresholdInst)
        return;
    // The last step is not the exact remainder, so the content may stop one unit short.
    SetEnabled(false);
    view->MoveRelative(step);
    if (view)
        view->SpringDrag();
}

} // namespace peldram
