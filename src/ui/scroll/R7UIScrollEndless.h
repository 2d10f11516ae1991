// Shows any number of items through a short ring of slots. A slot that has scrolled well out of sight goes to the other
// end of the line and takes the next item. With a slot for every item it can turn pages instead.
//
// Its own object stays where it is and its children move. A child tagged "HideWithIn" is the tail: a marker that shows
// only while there are fewer items than slots.
#pragma once

#include "ui/scroll/R7UIScrollView.h"

namespace peldram {

class ScrollSurface;

class R7UIScrollEndless final : public ScrollContent {
public:
    PELDRAM_TYPE

    // The way the items run: to the right, downward or upward.
    enum class Side : std::uint8_t { Horizontal, Vertical, VerticalBottom };

    // Binds it to its view.
    void ForceAwake();
    // Makes the slots, hidden, in place of any earlier ones. The operations below throw until then.
    void Init();

    // Sets the number of items, and has every slot that shows one drawn again.
    void SetCapacity(int maxCount);
    int Capa() const { return mArrangeCapacity; }
    bool disableDragIfNoPaged() const { return PAGING_NUM <= 0; }
    // By ring index. A slot that has been destroyed reads as null.
    std::span<const Handle<ScrollSurface>> GetTab() const;

    // Back to the first items.
    void ResetPosition();
    // Brings an item to the origin, as far as the clip allows. Throws for an index that no item has.
    void RestrainScroll(int index);
    // A turn of the wheel.
    void SetDragScroll(float delta);
    void SetDragMomentum(float momentumAmount);

    // Whether the end of a drag settles on a page. Nothing is recycled then.
    bool centerOnChild() const { return mCenterOnChild; }
    void SetCenterOnChild(bool centerOnChild);
    // Springs a slot to the origin. Throws for an index that no slot has.
    void SetCenterOnIndex(int index);
    // A drag that is longer than this turns the page.
    int GapOnSurf() const { return mSegSurf; }
    void SetGapOnSurf(int gap);

    R7UIScrollView::SideEffect Kind() const override { return R7UIScrollView::SideEffect::ScrollLoop; }
    void OnDragScroll(Vector3 step) override;
    void MoveDrag(Vector4 clip) override;

    Side side = Side::Horizontal;
    // The template of a slot, with a ScrollSurface on its root.
    Strong<GameObject> PrefabSurf;
    int spacing = 210;
    // The numbers of slots and of items.
    int SURFACE_NUM = 0;
    int PAGING_NUM = 5;

    // Gets the item of each page that is centred.
    std::function<void(int page)> onDragingPage;

private:
    void OnDestroyed() override;

    // The coordinate that changes along the line, and the sign with which it does from one item to the next.
    int Axis() const { return side == Side::Horizontal ? 0 : 1; }
    float Forward() const { return side == Side::Vertical ? -1 : 1; }
    Vector3 BasedToPos(const Transform& child) const { return mBasedOnPos + child.LocalPosition(); }

    int SlotCount() const { return static_cast<int>(mPagedSlots.size()); }
    // Counted along the line from the slot with the lowest item.
    ScrollSurface& SlotInLine(int place) const;
    Handle<ScrollSurface> MakeSlot(int index);
    void PutAtHome(ScrollSurface& slot, int index) const;
    void ShowItem(ScrollSurface& slot, int item) const;

    void RecycleForward(int count);
    void RecycleBackward(int count);
    void PutBeside(ScrollSurface& slot, const ScrollSurface& neighbour, int direction) const;

    void ListenForRelease();
    void OnMomentumFinished();
    std::optional<int> ChoosePage() const;
    void CenterOn(int index);

    std::vector<Handle<ScrollSurface>> mPagedSlots;
    // The ring index of the slot with the lowest item.
    int pagedCar = 0;
    int mArrangeCapacity = 0;
    // The movement that has not led to any recycling yet.
    Vector3 mBasedOnDelta{};
    // Where the first slot starts, so that the clip's soft edge does not fade it.
    float mBaseSoftness = 2;

    Handle<Transform> mHideWithIn;
    Vector3 mBasedOnTe{};

    bool mCenterOnChild = false;
    int mCenterOnLastIndex = -1;
    int mSegSurf = 70;
};

} // namespace peldram
