/*
 * Keeps a widget's quads and style up to date and decides how much of its panel's work a change
 * calls for. Refresh is the centre: it fills the geometry if something changed, then either leaves
 * things alone, asks the draw call for a refill, or asks the panel for a rebuild. A widget that is
 * invisible or has no quads leaves its draw call altogether.
 */
#include "platform/toolkit/drawing/UIWidget.h"

#include "core/Numbers.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/drawing/Compositor.h"

namespace peldram {

template <>
struct EnumNames<AspectLock> {
    using enum AspectLock;
    static constexpr std::pair<std::string_view, AspectLock> kNames[] = {
        {"Free", Free}, {"BasedOnWidth", BasedOnWidth}, {"BasedOnHeight", BasedOnHeight}};
};

const Type& UIWidget::StaticType() {
    static const Type type = Describe<UIWidget, UIElement>("UIWidget")
                                 .With("size", &UIWidget::AuthoredSize, &UIWidget::SetAuthoredSize)
                                 .With("pivot", &UIWidget::mPivot)
                                 .With("color", &UIWidget::mColor)
                                 .With("alpha", &UIWidget::Alpha, &UIWidget::SetAlpha)
                                 .With("aspectLock", &UIWidget::mAspectLock)
                                 .Build();
    return type;
}

void UIWidget::SetDimensions(int width, int height) {
    // With a ratio of 2, a width of 100 locked on width gives a height of 50, whatever height was
    // passed. An unlocked widget records its ratio only if both sides are positive, which keeps
    // zero out of the divisions above.
    if (mAspectLock == AspectLock::BasedOnWidth)
        height = RoundToInt(static_cast<float>(width) / mAspectRatio);
    else if (mAspectLock == AspectLock::BasedOnHeight)
        width = RoundToInt(static_cast<float>(height) * mAspectRatio);
    else if (width > 0 && height > 0)
        mAspectRatio = static_cast<float>(width) / static_cast<float>(height);
    Change(mSize, {std::max(width, 0), std::max(height, 0)});
}

// An authored size is what the lock then keeps, in whichever order the two are written.
void UIWidget::SetAuthoredSize(Vector2 size) {
    // Unlocked for the moment, so that SetDimensions takes both sides as given and records their
    // ratio.
    const AspectLock lock = std::exchange(mAspectLock, AspectLock::Free);
    SetDimensions(RoundToInt(size.x), RoundToInt(size.y));
    mAspectLock = lock;
}

// A centred widget of 100 by 50 covers (-50, -25, 50, 25).
Vector4 UIWidget::LocalArea() const {
    const Vector2 size = Dimensions();
    const Vector2 corner = -PivotOffset() * size;
    return {corner, corner + size};
}

// The region shares out only what the borders leave over. For an area 100 wide with borders of 10
// on both sides, a region from 0 to 0.5 ends at Lerp(20, 100, 0.5) = 60, and one from 0 to 0 still
// has the 20 its borders take up.
Vector4 UIWidget::ApplyDrawRegion(Vector4 area, Vector4 border) const {
    const float borderX = border.x + border.z;
    const float borderY = border.y + border.w;
    return {
        Lerp(area.x, area.z - borderX, Clamp01(mDrawRegion.x)), Lerp(area.y, area.w - borderY, Clamp01(mDrawRegion.y)),
        Lerp(area.x + borderX, area.z, Clamp01(mDrawRegion.z)), Lerp(area.y + borderY, area.w, Clamp01(mDrawRegion.w))};
}

bool UIWidget::PremultipliedAlpha() {
    const Handle<Material> material = GetMaterial();
    return material && material->shader && material->shader->Name().find("Premultiplied") != std::string::npos;
}

Color32 UIWidget::DrawingColor() {
    Color color = mColor * mTint;
    // Replaces the product's alpha, since FinalAlpha already includes the widget's own.
    color.a = FinalAlpha() * mTint.a;
    if (PremultipliedAlpha())
        color = color * Color{color.a, color.a, color.a, 1};
    return color.ToBytes();
}

void UIWidget::MakePixelPerfect() {
    const Vector3 position = transform().LocalPosition();
    transform().SetLocalPosition({Round(position.x), Round(position.y), position.z});
}

void UIWidget::OnEnabled() {
    UIElement::OnEnabled();
    Compositor::Current().Add(*this);
    MarkAsChanged();
    OnInit();
}

void UIWidget::OnDisabled() {
    UIElement::OnDisabled();
    LeaveDrawCall();
}

// The panel is asked to rebuild because its draw call still lists this widget. A widget that isn't
// drawn anywhere asks for nothing, so repeated calls cost no rebuild.
void UIWidget::LeaveDrawCall() {
    if (mDrawnIn)
        mDrawnIn->RequestRebuild();
    mDrawnIn = {};
    mDrawCall = nullptr;
}

void UIWidget::Refresh() {
    const Handle<UIPanel> panel = Panel();
    const float alpha = panel ? FinalAlpha() : 0;
    if (alpha < kLeastAlpha) {
        // Keeps the widget marked while it is hidden, so that it fills afresh once it shows again.
        MarkAsChanged();
        return LeaveDrawCall();
    }

    // The last case catches a texture that has gone since the fill: the handle is empty now
    // although it wasn't then.
    const bool refill = mChanged || alpha != mFilledAlpha || (mHadTexture && !mStyle.texture);
    if (refill) {
        mFilledAlpha = alpha;
        Fill();
    }
    if (mGeometry.IsEmpty())
        return LeaveDrawCall();

    const std::uint32_t version = transform().WorldVersion();
    // Stores the new version even if a refill is due anyway, so that the same move isn't counted
    // again in the next frame.
    const bool moved = std::exchange(mDrawnWorldVersion, version) != version;
    // TryFollow may change the draw call's shader, so it is asked last, and only after a refill
    // may have changed the style.
    if (!mDrawCall || mDrawnIn != panel || (refill && !mDrawCall->TryFollow(mStyle))) {
        LeaveDrawCall();
        mDrawnIn = panel;
        panel->RequestRebuild();
    } else if (refill || moved) {
        mDrawCall->RequestRefill();
    }
}

void UIWidget::Fill() {
    // Cleared before filling, so that a mark set by the code called below survives until the next
    // refresh.
    mChanged = false;
    mGeometry.Reset();
    OnFill(mGeometry);
    if (onPostFill && !mGeometry.IsEmpty())
        onPostFill(*this, 0, mGeometry);
    // Read after the fill, so that the style includes what the calls above may have changed.
    mStyle = {GetMaterial(), MainTexture(), GetShader()};
    mHadTexture = static_cast<bool>(mStyle.texture);
}

} // namespace peldram
