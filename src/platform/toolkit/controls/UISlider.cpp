/*
 * Maps a value from 0 to 1 onto a track rectangle and, for the slider, a pointer position back
 * onto the value. Changes through SetValue are clamped, drawn and then announced. Axis picks x or
 * y in the Vector4 areas, where the entry two places on is the opposite edge, so the same
 * arithmetic serves all four directions.
 */
#include "platform/toolkit/controls/UISlider.h"

#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/images/UIImage.h"
#include "platform/toolkit/input/UICamera.h"

namespace peldram {

template <>
struct EnumNames<UIProgressBar::Direction> {
    using enum UIProgressBar::Direction;
    static constexpr std::pair<std::string_view, UIProgressBar::Direction> kNames[] = {{"LeftToRight", LeftToRight},
                                                                                       {"RightToLeft", RightToLeft},
                                                                                       {"BottomToTop", BottomToTop},
                                                                                       {"TopToBottom", TopToBottom}};
};

const Type& UIProgressBar::StaticType() {
    // Filling in the field clamps the value but neither draws it nor raises onChange; OnEnabled
    // does the drawing.
    static const Type type =
        Describe<UIProgressBar, Component>("UIProgressBar")
            .With("value", &UIProgressBar::Value, [](UIProgressBar& bar, float value) { bar.mValue = Clamp01(value); })
            .With("foreground", &UIProgressBar::foreground)
            .With("thumb", &UIProgressBar::thumb)
            .With("direction", &UIProgressBar::direction)
            .Build();
    return type;
}

void UIProgressBar::SetValue(float value) {
    // Compares clamped values: setting 1.3 on a full bar changes nothing and raises no event.
    if (std::exchange(mValue, Clamp01(value)) == Clamp01(value))
        return;
    ShowValue();
    onChange.Invoke();
}

void UIProgressBar::ShowValue() {
    if (foreground)
        ShowForeground();
    const Handle<UIWidget> track = Track();
    if (!thumb || !track)
        return;
    const Vector4 area = track->LocalArea();
    // Starts at the middle of the track, so the thumb stays centred across the bar; the next line
    // replaces the coordinate along it. On a track from -100 to 100 a value of 0.25 gives -50, or
    // 50 when reversed.
    Vector3 end((area.x + area.z) / 2, (area.y + area.w) / 2, 0);
    end[Axis()] = Lerp(area[Axis()], area[Axis() + 2], IsReversed() ? 1 - mValue : mValue);
    // Set in world space, because the thumb need not be a child of the track.
    thumb->SetPosition(track->transform().TransformPoint(end));
}

void UIProgressBar::ShowForeground() {
    if (const Handle<UIImage> image = foreground.As<UIImage>(); image && image->GetImageType() == ImageType::Filled)
        return image->SetFillAmount(mValue);

    Vector4 region(0, 0, 1, 1);
    // A reversed bar keeps its far edge and moves the near one: at 0.25 it covers 0.75 to 1.
    if (IsReversed())
        region[Axis()] = 1 - mValue;
    else
        region[Axis() + 2] = mValue;
    foreground->SetDrawRegion(region);
    // A sliced image never gets smaller than its border, so an empty bar has to hide it.
    foreground->SetEnabled(mValue > 0);
}

const Type& UISlider::StaticType() {
    static const Type type = Describe<UISlider, UIProgressBar>("UISlider").Build();
    return type;
}

void UISlider::OnPress(bool pressed) {
    if (pressed)
        FollowPointer();
}

void UISlider::FollowPointer() {
    const Handle<UIWidget> track = Track();
    const Handle<Camera> camera = UICamera::CurrentCamera();
    if (!IsEnabled() || !track || !camera)
        return;
    const Vector3 world = camera->ScreenToWorldPoint({UICamera::CurrentPointer()->position, 0});
    const Vector4 area = track->LocalArea();
    // The reverse of the mapping in ShowValue, done in the track's local space so that its scale
    // and rotation drop out. At 50 on a track from -100 to 100 the share is 0.75. A pointer beyond
    // an end gives a share outside 0 to 1, which SetValue clamps.
    const float share =
        (track->transform().InverseTransformPoint(world)[Axis()] - area[Axis()]) / (area[Axis() + 2] - area[Axis()]);
    SetValue(IsReversed() ? 1 - share : share);
}

} // namespace peldram
