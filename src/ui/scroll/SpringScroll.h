// Moves the content of the scroll view on its object by a set distance, easing out, and then disables itself.
#pragma once

#include "ui/scroll/R7UIScrollView.h"

namespace peldram {

class SpringScroll final : public Component {
public:
    PELDRAM_TYPE

    // Starts the object's one spring afresh, adding it if need be.
    static Handle<SpringScroll> Begin(GameObject& go, Vector3 constraint, float strength,
                                      R7UIScrollView::SideEffect side);
    // Only a list's or a ring's spring moves anything.
    void SetSpringDrag(R7UIScrollView::SideEffect side);

    // The whole distance.
    Vector3 target{};
    float strength = 10;

private:
    // It stops this near the target.
    static constexpr float mThresholdInst = 0.005f;

    void OnFrame() override;

    // The distance covered so far.
    Vector3 mLastPos{};
    bool mRolls = false;
};

} // namespace peldram
