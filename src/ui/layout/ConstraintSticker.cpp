/*
 * Measures the space between two markers and lays a scroll view out in it: the clip region, the
 * drag surface, the bar and the place where the content starts. DoSticker takes the measurements
 * and hands them to SetConstraintScroll, which can also be called directly with a size. Without
 * settings neither does anything, and without a view or an axis the view's layout stays as it is.
 */
#include "ui/layout/ConstraintSticker.h"

#include "core/Numbers.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/drawing/UIPanel.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/input/Collider.h"
#include "ui/scroll/R7SVSettings.h"
#include "ui/scroll/R7UIScrollView.h"

namespace peldram {

using Constraint = ConstraintSticker::Constraint;

// A specialization has to be declared before its first use, so this stands ahead of StaticType.
template <>
struct EnumNames<Constraint> {
    using enum ConstraintSticker::Constraint;
    static constexpr std::pair<std::string_view, Constraint> kNames[] = {
        {"None", None},
        {"Horizontal", Horizontal},
        {"Vertical", Vertical},
        {"VerticalBottom", VerticalBottom},
        {"HorizontalCenter", HorizontalCenter},
        {"VerticalCenter", VerticalCenter},
    };
};

namespace {

// Masking leaves the axis alone: 0x102 & 15 = 2 is Vertical, and 0x10001 & 15 = 1 is Horizontal.
constexpr int kAxisBits = 15;
// The drag surface reaches a little past the view, across its axis.
constexpr float kDragOverhang = 20;
constexpr int kBarThickness = 2;

} // namespace

const Type& ConstraintSticker::StaticType() {
    static const Type type = Describe<ConstraintSticker, Sticker>("ConstraintSticker")
                                 .With("kTopPosition", &ConstraintSticker::kTopPosition)
                                 .With("kBottomPosition", &ConstraintSticker::kBottomPosition)
                                 .With("spacing", &ConstraintSticker::spacing)
                                 .With("kConstraint", &ConstraintSticker::kConstraint)
                                 .With("widgetContainer", &ConstraintSticker::widgetContainer)
                                 .Build();
    return type;
}

void ConstraintSticker::DoSticker(const StretchedSticker& /*screen*/) {
    const auto settings = gameObject().GetComponent<R7SVSettings>();
    if (!settings || !kTopPosition || !kBottomPosition)
        return;
    const Vector2 middle = (MarkerIn(transform(), *kTopPosition) + MarkerIn(transform(), *kBottomPosition)) * 0.5f;
    const glm::ivec2 extent = ExtentBetween(*kTopPosition, *kBottomPosition);
    if (settings->TopSticker)
        settings->TopSticker->SetLocalPosition({glm::floor(middle), 0});
    SetConstraintScroll(extent.x, extent.y, kConstraint);
    kTopPosition->SetActive(false);
    kBottomPosition->SetActive(false);
}

void ConstraintSticker::SetConstraintScroll(int w, int h, Constraint constraint) {
    const auto settings = gameObject().GetComponent<R7SVSettings>();
    const auto view = settings ? settings->View() : nullptr;
    const auto axis = static_cast<Constraint>(static_cast<int>(constraint) & kAxisBits);
    if (!view || (axis != Constraint::Horizontal && axis != Constraint::Vertical))
        return;
    const bool isHorizontal = axis == Constraint::Horizontal;
    const Vector2 size(w, h);
    if (const auto panel = view->panel())
        panel->baseClipRegion = {0, 0, size.x, size.y};
    if (settings->dragInst)
        settings->dragInst->SetSize({size + (isHorizontal ? Vector2(0, kDragOverhang) : Vector2(kDragOverhang, 0)), 0});

    // Lists start at the left or at the top.
    const Vector3 toStart = isHorizontal ? Vector3(-1, 0, 0) : Vector3(0, 1, 0);
    const float length = isHorizontal ? size.x : size.y;
    // The centre of the first item, counted from the middle of the view: a length of 900 and a
    // spacing of 210 give 345, and half an item further, 345 + 105 = 450, is the edge. An item
    // longer than the view gives a negative value and still meets the edge.
    const float firstItem = std::floor((length - spacing) * 0.5f);
    if (const auto bar = settings->TabBarIn) {
        // The offset is counted from the first item: for a length of 900 and a spacing of 210 it
        // is 448 - 345 = 103.
        bar->transform().SetLocalPosition(toStart * std::floor((length - 2 * kBarThickness) * 0.5f - firstItem));
        bar->SetDimensions(isHorizontal ? w : kBarThickness, isHorizontal ? kBarThickness : h);
    }

    // This needs the full value, as the axis has lost the bits that tell the variants apart.
    const bool isCentered = constraint == Constraint::HorizontalCenter || constraint == Constraint::VerticalCenter;
    // The sign turns for VerticalBottom: at -345 the first item touches the lower edge, -450,
    // instead of the upper.
    const float start = constraint == Constraint::VerticalBottom ? -firstItem : firstItem;
    settings->tabGo->SetLocalScale(Vector3(1));
    settings->tabGo->SetLocalPosition(isCentered ? Vector3(0) : toStart * start);
    // Both calls come after the content has been placed, so that they work from its new position.
    view->SaveBasePosition();
    view->RestrictWithinBounds(true);
}

} // namespace peldram
