/*
 * Turns the screen size and a reference size into a height in units, and scales the root's object
 * to match. The scale is set when the component is enabled, when the scaling changes and whenever
 * Rescale is called.
 */
#include "platform/toolkit/drawing/UIRoot.h"

#include "core/Numbers.h"
#include "platform/engine/Screen.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/drawing/UIPanel.h"

namespace peldram {

template <>
struct EnumNames<UIRoot::Scaling> {
    using enum UIRoot::Scaling;
    static constexpr std::pair<std::string_view, UIRoot::Scaling> kNames[] = {
        {"Fit", Fit}, {"FixedHeight", FixedHeight}, {"Pixels", Pixels}};
};

const Type& UIRoot::StaticType() {
    static const Type type = Describe<UIRoot, Component>("UIRoot")
                                 .With("scaling", &UIRoot::mScaling)
                                 .With("size", &UIRoot::mReferenceSize)
                                 .Build();
    return type;
}

// For a reference of 720 by 1280, a screen of 1000 by 2000 gives max(1280, 720 * 2000 / 1000) =
// 1440 in Fit, so the full width still fits. At least 1 is returned because Rescale divides by it.
int UIRoot::ActiveHeight() const {
    const auto screenHeight = static_cast<float>(Screen::Height());
    float height = mScaling == Scaling::Pixels ? screenHeight : mReferenceSize.y;
    if (mScaling == Scaling::Fit)
        height = std::max(height, mReferenceSize.x * screenHeight / static_cast<float>(Screen::Width()));
    return std::max(RoundToInt(height), 1);
}

float UIRoot::PixelSizeAdjustment() const {
    return static_cast<float>(ActiveHeight()) / static_cast<float>(Screen::Height());
}

void UIRoot::SetScaling(Scaling scaling, Vector2 referenceSize) {
    mScaling = scaling;
    mReferenceSize = referenceSize;
    Rescale();
}

void UIRoot::Rescale() {
    // The 2 is the height that a camera of orthographic size 1 sees; 1280 units give a scale of
    // 0.0015625.
    transform().SetLocalScale(Vector3(2 / static_cast<float>(ActiveHeight())));
}

void UIRoot::OnCreated() {
    gameObject().GetOrAddComponent<UIPanel>();
}

} // namespace peldram
