/*
 * Fits single objects to the screen in the DoSticker of four components, which a StretchedSticker
 * calls after it has measured. ResizeBoxSticker and DelegateSticker work from the measured size
 * and run in the first phase. VexaPhotoFill and VexaPhotoTack ignore that size, run in the second
 * phase and read marker objects instead, which they switch off once used. Each DoSticker writes
 * straight to the widget, collider or transform of its own object and keeps no result.
 */
#include "ui/layout/Stickers.h"

#include "core/Numbers.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/input/Collider.h"
#include "ui/layout/Even.h"

namespace peldram {

template <>
struct EnumNames<DelegateSticker::Side> {
    using enum DelegateSticker::Side;
    static constexpr std::pair<std::string_view, DelegateSticker::Side> kNames[] = {
        {"None", None},
        {"Top", Top},
        {"Bottom", Bottom},
        {"Left", Left},
        {"Right", Right},
        {"Center", Center},
        {"TopLeft", TopLeft},
        {"TopRight", TopRight},
        {"BottomLeft", BottomLeft},
        {"BottomRight", BottomRight},
    };
};

template <>
struct EnumNames<VexaPhotoFill::Scaling> {
    using enum VexaPhotoFill::Scaling;
    static constexpr std::pair<std::string_view, VexaPhotoFill::Scaling> kNames[] = {
        {"None", None}, {"Landscape", Landscape}, {"Portrait", Portrait}};
};

template <>
struct EnumNames<VexaPhotoTack::Tacking> {
    using enum VexaPhotoTack::Tacking;
    static constexpr std::pair<std::string_view, VexaPhotoTack::Tacking> kNames[] = {
        {"None", None}, {"Horizontal", Horizontal}, {"Vertical", Vertical}, {"Nail", Nail}};
};

namespace {

// So that rounding never leaves a gap at the screen's edge.
constexpr int kBleed = 8;

// From the middle of the screen, in halves of its size; by Side.
constexpr int kSides[][2] = {{-1, -1}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}, {0, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

// The padding comes off before the scale is applied, so it counts in the screen sticker's own
// units: a width of 1280 with a padding of 20 and a scale of 0.5 gives 630.
Vector2 ScaledSize(const StretchedSticker& screen, Vector2 padding = {}) {
    return Vector2(screen.transform().LocalScale()) * (Vector2(screen.rawWidth(), screen.rawHeight()) - padding);
}

} // namespace

const Type& ResizeBoxSticker::StaticType() {
    static const Type type = Describe<ResizeBoxSticker, Sticker>("ResizeBoxSticker")
                                 .With("widgetContainer", &ResizeBoxSticker::widgetContainer)
                                 .With("autoResizeBoxCollider", &ResizeBoxSticker::autoResizeBoxCollider)
                                 .With("borderPadding", &ResizeBoxSticker::borderPadding)
                                 .Build();
    return type;
}

void ResizeBoxSticker::DoSticker(const StretchedSticker& screen) {
    // roundEven goes to the nearest whole number and settles halves on the even one, so 640.5
    // becomes 640 but 641.2 stays odd at 641. The bleed is for both edges together: 1280 becomes
    // 1288.
    const Vector2 size = glm::roundEven(ScaledSize(screen, borderPadding)) + static_cast<float>(kBleed);
    const auto widget = gameObject().GetComponent<UIWidget>();
    if (const auto collider = gameObject().GetComponent<BoxCollider>()) {
        // Called whether or not autoResizeBoxCollider is set, and before the collider or the
        // widget gets its new size.
        collider->StopFollowingWidget();
        if (autoResizeBoxCollider)
            collider->SetSize({size, 0});
        // Moves the collider's centre to the middle of the widget, which depends on the widget's
        // pivot: at a width of 1288 an offset of 0.5 gives 0 and an offset of 0 gives 644. Without
        // a widget the centre stays where it was.
        if (autoResizeBoxCollider && widget)
            collider->SetCenter({size * (0.5f - widget->PivotOffset()), collider->Center().z});
    }
    if (widget)
        widget->SetDimensions(Truncate(size.x), Truncate(size.y));
}

const Type& DelegateSticker::StaticType() {
    static const Type type = Describe<DelegateSticker, Sticker>("DelegateSticker")
                                 .With("widgetContainer", &DelegateSticker::widgetContainer)
                                 .With("side", &DelegateSticker::side)
                                 .With("borderPadding", &DelegateSticker::borderPadding)
                                 .Build();
    return type;
}

void DelegateSticker::DoSticker(const StretchedSticker& screen) {
    // The enum's value is the index, so Side and kSides have to keep the same order and length.
    // None has the same factors as BottomLeft.
    const auto [x, y] = kSides[static_cast<int>(side)];
    // The screen's local position is used as a place for this object, which holds only if both
    // have the same parent space. For a screen of 1280 by 720 at the origin with a scale of 1,
    // TopRight gives (640, 360).
    const Vector2 place = Vector2(screen.transform().LocalPosition()) + ScaledSize(screen) * Vector2(x, y) * 0.5f;
    // The padding is added with its sign, so it has to be negative to move inwards from the top or
    // the right. The depth is kept, but it is rounded too.
    transform().SetLocalPosition(glm::roundEven(Vector3(place + borderPadding, transform().LocalPosition().z)));
}

const Type& VexaPhotoFill::StaticType() {
    static const Type type = Describe<VexaPhotoFill, Sticker>("VexaPhotoFill")
                                 .With("bottomPosition", &VexaPhotoFill::bottomPosition)
                                 .With("topPosition", &VexaPhotoFill::topPosition)
                                 .With("Container", &VexaPhotoFill::widgetContainer)
                                 .With("scalingInt", &VexaPhotoFill::scalingInt)
                                 .Build();
    return type;
}

void VexaPhotoFill::DoSticker(const StretchedSticker& /*screen*/) {
    const auto widget = gameObject().GetComponent<UIWidget>();
    if (!widget || !topPosition || !bottomPosition)
        return;
    const glm::ivec2 extent = ExtentBetween(*topPosition, *bottomPosition);
    // Freed before the length is set, so that the other axis does not have to follow it.
    widget->SetAspectLock(AspectLock::Free);
    // Only one axis is changed, and an odd extent such as 481 becomes 482. None changes neither
    // length, but the markers below are still switched off.
    if (scalingInt == Scaling::Landscape)
        widget->SetWidth(RoundUpToEven(extent.x));
    else if (scalingInt == Scaling::Portrait)
        widget->SetHeight(RoundUpToEven(extent.y));
    topPosition->SetActive(false);
    bottomPosition->SetActive(false);
}

const Type& VexaPhotoTack::StaticType() {
    static const Type type = Describe<VexaPhotoTack, Sticker>("VexaPhotoTack")
                                 .With("tackPosition", &VexaPhotoTack::tackPosition)
                                 .With("tackingInt", &VexaPhotoTack::tackingInt)
                                 .With("widgetContainer", &VexaPhotoTack::widgetContainer)
                                 .Build();
    return type;
}

void VexaPhotoTack::DoSticker(const StretchedSticker& /*screen*/) {
    if (!tackPosition || !transform().Parent())
        return;
    // Taken in the parent's space, because that is what the local position set below is relative
    // to.
    const Vector3 tack = MarkerIn(transform().Parent(), *tackPosition);
    tackPosition->SetActive(false);
    // Starts from the present position so that the depth and an axis that is not tacked survive:
    // (10, 20, 5) with a marker at (100, 200) becomes (100, 20, 5) when Horizontal.
    Vector3 position = transform().LocalPosition();
    if (tackingInt == Tacking::Horizontal || tackingInt == Tacking::Nail)
        position.x = tack.x;
    if (tackingInt == Tacking::Vertical || tackingInt == Tacking::Nail)
        position.y = tack.y;
    transform().SetLocalPosition(position);
}

} // namespace peldram
