/*
 * Keeps a fixed ring of slots and maps a longer list of items onto it. ForceAwake binds the view
 * and takes its measures, Init then makes the slots, and SetCapacity sets the item count and shows
 * them. OnDragScroll moves the children and adds each step to mBasedOnDelta, which MoveDrag spends
 * on moving slots from one end of the line to the other. In paging mode nothing is recycled; the
 * end of a drag picks a slot and springs it to the origin. pagedCar links the two ways of
 * counting, by ring index and by place in the line.
 */
#include "ui/scroll/R7UIScrollEndless.h"

#include "core/Log.h"
#include "core/Numbers.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/UITools.h"
#include "platform/toolkit/drawing/UIPanel.h"
#include "ui/scroll/Raise.h"
#include "ui/scroll/ScrollSurface.h"
#include "ui/scroll/SpringScroll.h"

#include <algorithm>

namespace peldram {

template <>
struct EnumNames<R7UIScrollEndless::Side> {
    using enum R7UIScrollEndless::Side;
    static constexpr std::pair<std::string_view, R7UIScrollEndless::Side> kNames[] = {
        {"Horizontal", Horizontal}, {"Vertical", Vertical}, {"VerticalBottom", VerticalBottom}};
};

namespace {

// Hidden slots count on to one past the number of items.
constexpr int kMostItems = std::numeric_limits<int>::max() - 1;
// How far past the clip's edge a slot must be to be recycled, in spacings.
constexpr float kRecycleMargin = 2;
constexpr float kPageTurnShare = 0.125f;

bool IsTail(const Transform& child) {
    return child.gameObject().Tag() == ScrollContent::kTailTag;
}

} // namespace

const Type& R7UIScrollEndless::StaticType() {
    static const Type type = Describe<R7UIScrollEndless, ScrollContent>("R7UIScrollEndless")
                                 .With("side", &R7UIScrollEndless::side)
                                 .With("PrefabSurf", &R7UIScrollEndless::PrefabSurf)
                                 .With("spacing", &R7UIScrollEndless::spacing)
                                 .With("SURFACE_NUM", &R7UIScrollEndless::SURFACE_NUM)
                                 .With("PAGING_NUM", &R7UIScrollEndless::PAGING_NUM)
                                 .With("centerOnChild", &R7UIScrollEndless::mCenterOnChild)
                                 .Build();
    return type;
}

// Comes before Init, whose slots are placed with the softness read here. It also computes the page
// gap afresh, over any value from SetGapOnSurf: a spacing of 210 gives 26.25, rounded up to 27.
void R7UIScrollEndless::ForceAwake() {
    mSegSurf = Truncate(std::ceil(spacing * kPageTurnShare));
    BindToView();
    if (!mScroll)
        return;
    if (const Handle<UIPanel> panel = mScroll->panel())
        mBaseSoftness = Forward() * panel->clipSoftness[Axis()];
    if (mCenterOnChild)
        ListenForRelease();
}

void R7UIScrollEndless::Init() {
    // Checked before anything changes, so a bad template leaves an earlier ring as it was.
    if (SURFACE_NUM > 0 && !(PrefabSurf && PrefabSurf->GetComponent<ScrollSurface>()))
        throw std::logic_error(Format("the ring {0} needs a PrefabSurf with a ScrollSurface", Name()));
    for (int i = 0; i < transform().ChildCount() && !mHideWithIn; ++i) {
        if (Transform& child = transform().GetChild(i); IsTail(child)) {
            mHideWithIn = child;
            mBasedOnTe = child.LocalPosition();
        }
    }
    SaveBasePosition();

    // The slots' scripts run meanwhile, and must not find half a ring.
    mIsInitialized = false;
    for (const Handle<ScrollSurface>& old : std::exchange(mPagedSlots, {})) {
        if (old)
            old->gameObject().DestroyImmediate();
    }
    std::vector<Handle<ScrollSurface>> slots;
    for (int i = 0; i < SURFACE_NUM; ++i)
        slots.push_back(MakeSlot(i));
    // Not reached if MakeSlot throws. The list then stays empty and the operations that need Init
    // keep throwing.
    mPagedSlots = std::move(slots);
    mIsInitialized = true;
    // Forgets the centred page, which was an index into the old slots.
    mCenterOnLastIndex = -1;
    ResetPosition();
}

Handle<ScrollSurface> R7UIScrollEndless::MakeSlot(int index) {
    // Scripts of the new child may destroy this ring, so a handle to it is taken first and tested
    // before any member is used.
    const Handle<R7UIScrollEndless> self = this;
    const Handle<GameObject> object = UITools::AddChild(gameObject(), PrefabSurf);
    if (!self || !object)
        throw std::runtime_error("a slot's script destroyed the ring or the slot while it was being made");
    object->SetName(Format("Scroll-{0}", index));
    object->SetActive(false);
    const auto slot = object->GetComponent<ScrollSurface>();
    // With the gid equal to the ring index, ResetPosition finds nothing to change and the new slot
    // stays hidden until SetCapacity.
    slot->SetGid(index);
    return slot;
}

// The callback may hold a script function.
void R7UIScrollEndless::OnDestroyed() {
    onDragingPage = nullptr;
}

// In ring order, not in line order. The span points into the list that Init replaces, so it must
// not be kept across that call.
std::span<const Handle<ScrollSurface>> R7UIScrollEndless::GetTab() const {
    RequireInit();
    return mPagedSlots;
}

// With 5 slots and pagedCar at 3, place 0 is ring index 3 and place 4 is ring index 2. For an
// empty ring the divisor becomes 1, and at() throws instead of a division by zero.
ScrollSurface& R7UIScrollEndless::SlotInLine(int place) const {
    return *mPagedSlots.at((pagedCar + place) % std::max(SlotCount(), 1));
}

// The slot keeps its number even when no item has it and it is hidden, because its neighbours
// count on from that number when they are recycled.
void R7UIScrollEndless::ShowItem(ScrollSurface& slot, int item) const {
    slot.SetGid(item);
    slot.gameObject().SetActive(item >= 0 && item < PAGING_NUM);
    if (mScroll)
        mScroll->InvalidateBounds();
}

void R7UIScrollEndless::SetCapacity(int maxCount) {
    RequireInit();
    // The count is kept as given, while PAGING_NUM is clamped: for -3, Capa() returns -3 and
    // PAGING_NUM becomes 0.
    mArrangeCapacity = maxCount;
    if (mPagedSlots.empty())
        return;
    PAGING_NUM = std::clamp(maxCount, 0, kMostItems);
    // The slots keep their places and numbers, so a new count does not scroll the view. Those past
    // the new end are hidden.
    for (int i = 0; i < SlotCount(); ++i) {
        ScrollSurface& slot = SlotInLine(i);
        slot.ResetItem();
        ShowItem(slot, slot.gid());
    }
    for (int i = 0; i < transform().ChildCount(); ++i) {
        // With 5 slots, 4 items show the tail and 5 hide it.
        if (const Transform& child = transform().GetChild(i); IsTail(child))
            child.gameObject().SetActive(maxCount < SlotCount());
    }
}

void R7UIScrollEndless::ResetPosition() {
    RequireInit();
    mBasedOnDelta = {};
    // From here on, place in line and ring index are the same, so slot i goes home to i.
    pagedCar = 0;
    for (int i = 0; i < SlotCount(); ++i) {
        ScrollSurface& slot = SlotInLine(i);
        PutAtHome(slot, i);
        // One that was hidden past the last item would otherwise leave a hole among the first.
        if (slot.gid() != i)
            ShowItem(slot, i);
    }
    if (mHideWithIn)
        mHideWithIn->SetLocalPosition(mBasedOnTe);
    if (mScroll)
        mScroll->InvalidateBounds();
}

// Keeps the depth and zeroes the cross coordinate. For Vertical with a spacing of 210 and a
// softness of 10, index 2 lands at -430.
void R7UIScrollEndless::PutAtHome(ScrollSurface& slot, int index) const {
    Vector3 position(0, 0, slot.transform().LocalPosition().z);
    position[Axis()] = mBaseSoftness + Forward() * index * spacing;
    slot.transform().SetLocalPosition(position);
}

void R7UIScrollEndless::RestrainScroll(int index) {
    RequireInit();
    if (index < 0 || index >= PAGING_NUM || mPagedSlots.empty())
        throw std::out_of_range(Format("the ring {0} has no item {1}", Name(), index));

    // The slots keep their places and take the items around the one that is wanted. Near the end the window ends with
    // the last item, so with fewer items than slots it starts below the first; ShowItem hides the slots of no item.
    const int half = SlotCount() / 2;
    // With 100 items and 6 slots, item 50 gives a window from 47 and item 98 one from 94. With 4
    // items, item 3 gives -2, so the first two slots are hidden and place 5 holds the item.
    const int first = PAGING_NUM - index < half ? PAGING_NUM - SlotCount() : std::max(0, index - half);
    for (int i = 0; i < SlotCount(); ++i)
        ShowItem(SlotInLine(i), first + i);
    if (!mScroll)
        return;
    mScroll->MoveRelative(-SlotInLine(index - first).transform().LocalPosition());
    mScroll->RestrictWithinBounds(true);
    // Cleared last, so that a movement added by the two calls above does not count as a drag and
    // set off recycling.
    mBasedOnDelta = {};
}

void R7UIScrollEndless::SetDragScroll(float delta) {
    RequireInit();
    if (mScroll)
        mScroll->Scroll(delta);
}

void R7UIScrollEndless::SetDragMomentum(float momentumAmount) {
    RequireView().momentumAmount = momentumAmount;
}

// Hidden slots move along with the others, since a recycled slot is placed relative to its
// neighbour. Distances are compared in whole units, and a tie goes to the earlier child. If the
// visible tail is nearest, no slot is marked.
void R7UIScrollEndless::OnDragScroll(Vector3 step) {
    mBasedOnDelta += step;
    const Transform* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (int i = 0; i < transform().ChildCount(); ++i) {
        Transform& child = transform().GetChild(i);
        if (IsTail(child) && !child.gameObject().IsActiveInHierarchy())
            continue;
        child.SetLocalPosition(child.LocalPosition() + step);
        if (const float distance = std::abs(std::ceil(child.LocalPosition()[Axis()])); distance < least) {
            least = distance;
            nearest = &child;
        }
    }
    for (const Handle<ScrollSurface>& slot : mPagedSlots) {
        if (slot)
            slot->SetIsNearest(&slot->transform() == nearest);
    }
}

// Does nothing while every item has a slot. Otherwise it turns the movement gathered so far into
// whole spacings and recycles at most that many slots.
void R7UIScrollEndless::MoveDrag(Vector4 clip) {
    if (mCenterOnChild || PAGING_NUM <= SlotCount() || mPagedSlots.empty() || spacing <= 0)
        return;
    float& moved = mBasedOnDelta[Axis()];
    if (std::abs(moved) <= spacing)
        return;
    // Truncation keeps the remainder for later: a movement of -450 at a spacing of 210 gives -2
    // spacings and leaves -30.
    const float spacings = std::trunc(moved / spacing);
    moved -= spacings * spacing;
    const int count = Truncate(std::abs(spacings));

    // Measured the way the items run, so the first slot leaves by the negative edge and the last by the positive one.
    const auto along = [&](const ScrollSurface& slot) { return Forward() * BasedToPos(slot.transform())[Axis()]; };
    // A clip 1000 long with a spacing of 210 gives a limit of 920 from the centre.
    const float limit = clip[2 + Axis()] / 2 + kRecycleMargin * spacing;
    const ScrollSurface& first = SlotInLine(0);
    const ScrollSurface& last = SlotInLine(SlotCount() - 1);
    const bool isForward = Forward() * spacings < 0;
    // The cap lets the last slot run to one past the item count: with 100 items and the last slot
    // at 99, two more steps are allowed, both hidden.
    if (isForward && along(first) < -limit && last.gid() <= PAGING_NUM)
        RecycleForward(std::min(count, PAGING_NUM - last.gid() + 1));
    else if (!isForward && along(last) > limit && first.gid() > 0)
        RecycleBackward(std::min(count, first.gid()));
    else
        mBasedOnDelta = {};
}

// The reference to the last slot is taken before pagedCar moves on, since the old first slot then
// holds the last place. With 5 slots and pagedCar at 0, slot 0 goes behind slot 4.
void R7UIScrollEndless::RecycleForward(int count) {
    for (int i = 0; i < count; ++i) {
        const ScrollSurface& last = SlotInLine(SlotCount() - 1);
        pagedCar = (pagedCar + 1) % SlotCount();
        PutBeside(SlotInLine(SlotCount() - 1), last, 1);
    }
}

void R7UIScrollEndless::RecycleBackward(int count) {
    for (int i = 0; i < count; ++i) {
        const ScrollSurface& first = SlotInLine(0);
        // Adding the slot count keeps the remainder from going negative: with 5 slots, 0 steps
        // back to 4.
        pagedCar = (pagedCar + SlotCount() - 1) % SlotCount();
        PutBeside(SlotInLine(0), first, -1);
    }
}

// Measured from the neighbour and not from the home position, so the present scroll offset is
// carried over.
void R7UIScrollEndless::PutBeside(ScrollSurface& slot, const ScrollSurface& neighbour, int direction) const {
    Vector3 position = neighbour.transform().LocalPosition();
    position[Axis()] += Forward() * direction * spacing;
    slot.transform().SetLocalPosition(position);
    ShowItem(slot, neighbour.gid() + direction);
}

// Removes whatever handler the view had for the end of a drag, also when paging is being switched
// on.
void R7UIScrollEndless::SetCenterOnChild(bool centerOnChild) {
    RequireView().onDragFinished = nullptr;
    mCenterOnChild = centerOnChild;
    if (centerOnChild)
        ListenForRelease();
}

void R7UIScrollEndless::SetGapOnSurf(int gap) {
    RequireInit();
    mSegSurf = gap;
}

void R7UIScrollEndless::ListenForRelease() {
    // The view may outlive this ring, so the callback holds a handle and tests it.
    mScroll->onDragFinished = [self = Handle(this)] {
        if (self)
            self->OnMomentumFinished();
    };
}

void R7UIScrollEndless::OnMomentumFinished() {
    if (const std::optional<int> page = ChoosePage())
        CenterOn(*page);
}

// The ring index of the page nearest the origin, among those on the side that the drag has brought into view.
std::optional<int> R7UIScrollEndless::ChoosePage() const {
    // Ring indices stand for pages here, so those beyond the last item are left out. For
    // VerticalBottom there is no choice, and a release starts no spring.
    const int pages = std::min(PAGING_NUM, SlotCount());
    if (side == Side::VerticalBottom || pages <= 0)
        return std::nullopt;
    const auto offsetOf = [this](int index) { return mPagedSlots[index]->transform().LocalPosition()[Axis()]; };
    const auto distanceOf = [&](int index) { return std::floor(std::abs(offsetOf(index))); };

    int start = 0;
    int direction = side == Side::Horizontal ? 1 : -1;
    if (mCenterOnLastIndex >= 0 && mCenterOnLastIndex < SlotCount()) {
        // A positive offset means that the content went right or up, which reverses the default
        // search direction for either side.
        if (offsetOf(mCenterOnLastIndex) >= 1)
            direction = -direction;
        // With a gap of 27, horizontal page 2 at -80 starts the search at page 3, while at -20 it
        // starts at 2 and stays there. The clamp keeps the last page from turning further.
        const bool turns = distanceOf(mCenterOnLastIndex) > mSegSurf;
        start = std::clamp(mCenterOnLastIndex + (turns ? direction : 0), 0, pages - 1);
    }

    const bool takesHidden = side == Side::Vertical && direction > 0;
    std::optional<int> closest;
    for (int i = start; i >= 0 && i < pages; i += direction) {
        const bool counts = takesHidden || mPagedSlots[i]->gameObject().IsActiveInHierarchy();
        if (counts && (!closest || distanceOf(i) < distanceOf(*closest)))
            closest = i;
    }
    return closest;
}

void R7UIScrollEndless::SetCenterOnIndex(int index) {
    RequireView();
    // The bound also admits items without a slot. The branch below catches those, so the ring is
    // indexed just when its slots cover the items.
    if (index < 0 || index >= std::max(SlotCount(), PAGING_NUM))
        throw std::out_of_range(Format("the ring {0} has no page {1}", Name(), index));
    mCenterOnLastIndex = index;
    if (SlotCount() < PAGING_NUM)
        FWDebugUtil::LogNote("No support SetCenterOnIndex");
    else if (mPagedSlots[index])
        CenterOn(index);
}

void R7UIScrollEndless::CenterOn(int index) {
    mCenterOnLastIndex = index;
    const ScrollSurface& slot = *mPagedSlots[index];
    // Old momentum is dropped first, so that it does not work against the spring. The target is
    // the slot's offset negated: a slot at -420 with a scale of 1 asks for 420.
    mScroll->SetCurrentMomentum({});
    SpringScroll::Begin(mScroll->gameObject(), -slot.transform().LocalPosition() * mScroll->scale,
                        R7UIScrollView::kSpringStrength, mScroll->side);
    // Passes the item number, not the ring index, and comes last, so the callback finds the new
    // page recorded and the spring begun.
    Raise(onDragingPage, slot.gid());
}

} // namespace peldram
