// The content of a plain scroll view: an object that moves as a whole, and whose children are the list's cells.
// Children tagged "HideWithIn" are not cells.
#pragma once

#include "ui/scroll/R7UIScrollView.h"

namespace peldram {

class R7UIScrollObjects final : public ScrollContent {
public:
    PELDRAM_TYPE

    enum class Direction { Down, Up };

    // Binds it to its view. The operations below that move it throw until then.
    void Init();

    // As of the last RepositionNow or RestrainScroll. A cell that has been destroyed since reads as null.
    std::span<const Handle<Transform>> children();

    // Back to the base position, and with `inst` inside the clip as well.
    void ResetPosition(bool inst);
    // Brings a cell to the base position, as far as the clip allows. Throws for an index that no cell has.
    void RestrainScroll(int index);
    // Stacks the cells, each as high as its widgets, from where the first one is.
    void RepositionNow();
    void SetDragSvGap(float momentumAmount) { RequireView().momentumAmount = momentumAmount; }

    R7UIScrollView::SideEffect Kind() const override { return R7UIScrollView::SideEffect::ScrollUpDown; }
    void OnDragScroll(Vector3 step) override;

    // By name, rather than in the order of the children.
    bool sorted = false;
    bool hideInactive = true;
    Direction direction = Direction::Down;
    int padding = 0;

    // After each step, at the start of a drag (if there are cells), and at its end. The last is never raised.
    std::function<void()> onDragWithinBounds;
    std::function<void()> onDragWhenStarted;
    std::function<void()> onDragWhenFinished;
    std::function<void()> onDragAfterRecycle;

private:
    void OnDestroyed() override;

    void OnDragStarted();
    void OnDragFinished();
    void ListCells();
    void RepositionVariableSize();
    void MoveTo(Vector3 position, bool isRestricted);

    std::vector<Handle<Transform>> mChildren;
};

} // namespace peldram
