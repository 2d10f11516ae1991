/*
 * Sorts a panel's widgets into draw calls and passes those on as batches with their clip regions.
 * The compositor fills mGathered, Rebuild turns it into draw calls, UpdateDrawCalls gives them
 * queues and shaders, and AppendBatches describes them to the camera. Clipping is worked out by
 * walking from this panel through the panels above it, so the shader choice and the regions handed
 * over follow the same order.
 */
#include "platform/toolkit/drawing/UIPanel.h"

#include "platform/engine/Screen.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/UITools.h"
#include "platform/toolkit/drawing/Compositor.h"
#include "platform/toolkit/drawing/UIRoot.h"

#include <algorithm>

namespace peldram {

template <>
struct EnumNames<Clipping> {
    using enum Clipping;
    static constexpr std::pair<std::string_view, Clipping> kNames[] = {
        {"None", None}, {"SoftClip", SoftClip}, {"TextureMask", TextureMask}};
};

const Type& UIPanel::StaticType() {
    static const Type type = Describe<UIPanel, UIElement>("UIPanel")
                                 .With("alpha", &UIPanel::mAlpha)
                                 .With("clipping", &UIPanel::clipping)
                                 .With("clipRegion", &UIPanel::baseClipRegion)
                                 .With("clipSoftness", &UIPanel::clipSoftness)
                                 .With("clipTexture", &UIPanel::clipTexture)
                                 .Build();
    return type;
}

// On a 1080 by 1920 screen, a root with 1280 active units of height gives 720 by 1280. Without a
// root a unit is a pixel.
Vector2 UIPanel::ScreenSizeInUnits() const {
    const Handle<UIRoot> root = gameObject().GetComponentInParent<UIRoot>();
    return Vector2(Screen::Width(), Screen::Height()) * (root ? root->PixelSizeAdjustment() : 1);
}

Vector4 UIPanel::FinalClipRegion() const {
    return Clips() ? baseClipRegion : Vector4(Vector2(0), ScreenSizeInUnits());
}

// The default region (0, 0, 300, 200) becomes (-150, -100, 150, 100).
Vector4 UIPanel::ClipArea() const {
    const Vector4 region = FinalClipRegion();
    const Vector2 center(region);
    const Vector2 size(region.z != 0 ? region.z : ScreenSizeInUnits().x,
                       region.w != 0 ? region.w : ScreenSizeInUnits().y);
    return {center - size * 0.5f, center + size * 0.5f};
}

// With the default region and a soft edge of 4, the rectangle has to fit between (-146, -96) and
// (146, 96).
Vector3 UIPanel::ConstrainOffset(Vector2 min, Vector2 max) const {
    const Vector4 area = ClipArea();
    return {ConstrainRect(min, max, Vector2(area.x, area.y) + Softness(), Vector2(area.z, area.w) - Softness()), 0};
}

template <class Visitor>
void UIPanel::ForEachClipper(Visitor visit) const {
    for (const UIPanel* panel = this; panel; panel = panel->Panel().Get()) {
        if (panel->Clips())
            visit(*panel);
    }
}

// The point is taken into each clipper's own space, as nested panels may be moved or scaled. Edges
// count as inside, and with no clipper at all the point shows.
bool UIPanel::ShowsPoint(Vector3 world) const {
    bool shows = true;
    ForEachClipper([&](const UIPanel& clipper) {
        const Vector3 point = clipper.transform().InverseTransformPoint(world);
        const Vector4 area = clipper.ClipArea();
        shows &= point.x >= area.x && point.x <= area.z && point.y >= area.y && point.y <= area.w;
    });
    return shows;
}

// Only the innermost clipper can select the texture mask; a masking panel further out is counted
// like any other. Without a mask the result is the number of clippers, capped at what the shaders
// support.
int UIPanel::ClipValue() const {
    int count = 0;
    bool masked = false;
    ForEachClipper(
        [&](const UIPanel& clipper) { masked |= count++ == 0 && clipper.clipping == Clipping::TextureMask; });
    return masked ? ClipShaders::kTextureMask : std::min(count, Shader::kMaxClipCount);
}

void UIPanel::OnEnabled() {
    UIElement::OnEnabled();
    Compositor::Current().Add(*this);
}

void UIPanel::OnDisabled() {
    UIElement::OnDisabled();
    // Advances the index only if there was something drawn that now disappears.
    if (mDrawCallCount > 0)
        UIDrawCall::UpdateIndex();
    // Brings the count to 0 and detaches the widgets before the draw calls are destroyed.
    EndDrawCalls();
    mDrawCalls.clear();
}

void UIPanel::OnDepthChanged() {
    Compositor::Current().RequestSort();
}

void UIPanel::MeasurePixels() {
    const Handle<UIRoot> root = gameObject().GetComponentInParent<UIRoot>();
    const float unitSize = root ? std::abs(root->transform().WorldScale().y) : 1;
    const Handle<Camera> camera = Camera::FindForLayer(gameObject().Layer());
    // Written as a negation so that a size that is not a number ends up here too. The fallback
    // treats a unit as one pixel.
    if (!camera || !(camera->orthographicSize > 0)) {
        mPixels = {.pixelSize = unitSize};
        return;
    }
    // An orthographic size is half the visible height: size 1 over 1280 pixels gives 0.0015625
    // world units per pixel. A root scaled to that same value then has exactly one pixel per unit.
    const float pixelSize = 2 * camera->orthographicSize / static_cast<float>(camera->PixelHeight());
    mPixels = {camera->ScreenToWorldPoint(Vector3(0)), pixelSize, unitSize / pixelSize};
}

void UIPanel::Rebuild() {
    mNeedsRebuild = false;
    EndDrawCalls();
    std::ranges::sort(mGathered, [](const UIWidget* a, const UIWidget* b) { return a->DrawsBefore(*b); });

    // Widgets of one depth may be drawn in any order, so each may join any draw call that reaches into its depth.
    int firstCandidate = 0;
    for (std::size_t i = 0; i < mGathered.size(); ++i) {
        UIWidget& widget = *mGathered[i];
        // Say depth 0 made call 0 for style A and call 1 for style B. At depth 1, B may still join
        // call 1, but A must open call 2, because in call 0 it would be drawn beneath B. The first
        // widget always opens a call, so the index can't become negative here.
        if (i > 0 && widget.Depth() != mGathered[i - 1]->Depth())
            firstCandidate = mDrawCallCount - 1;
        DrawCallFor(widget.mStyle, firstCandidate).Add(widget);
    }
    // These are plain pointers, good for this one rebuild.
    mGathered.clear();
    UIDrawCall::UpdateIndex();
}

UIDrawCall& UIPanel::DrawCallFor(const DrawStyle& style, int firstCandidate) {
    for (int i = firstCandidate; i < mDrawCallCount; ++i) {
        if (mDrawCalls[i]->mStyle == style)
            return *mDrawCalls[i];
    }
    // Calls left over from an earlier build are begun again before a new one is made.
    if (mDrawCallCount == std::ssize(mDrawCalls))
        mDrawCalls.push_back(std::make_unique<UIDrawCall>());
    UIDrawCall& call = *mDrawCalls[mDrawCallCount++];
    call.Begin(style);
    return call;
}

void UIPanel::EndDrawCalls() {
    for (; mDrawCallCount > 0; --mDrawCallCount)
        mDrawCalls[mDrawCallCount - 1]->End();
}

// Every draw call gets a queue of its own to fix the order: three calls starting at queue 10 take
// 10 to 12, and 13 is returned.
int UIPanel::UpdateDrawCalls(int renderQueue) {
    const int clipValue = ClipValue();
    for (int i = 0; i < mDrawCallCount; ++i)
        mDrawCalls[i]->Update(renderQueue++, clipValue);
    return renderQueue;
}

void UIPanel::AppendBatches(std::vector<DrawBatch>& batches) {
    std::size_t clipCount = 0;
    const Texture* mask = nullptr;
    ForEachClipper([&](const UIPanel& clipper) {
        // The mask comes from the innermost clipper, the same one that ClipValue asks about
        // masking.
        if (clipCount == 0)
            mask = clipper.clipTexture.Get();
        // Clippers beyond the array's size, the outermost ones, are left out, in line with the cap
        // in ClipValue.
        if (clipCount == mClips.size())
            return;
        const Vector4 area = clipper.ClipArea();
        const Vector2 min(area.x, area.y), max(area.z, area.w);
        mClips[clipCount++] = {UITools::WorldToLocal(clipper.transform()).value_or(Matrix4(1)), (min + max) * 0.5f,
                               (max - min) * 0.5f, clipper.Softness()};
    });

    for (int i = 0; i < mDrawCallCount; ++i) {
        DrawBatch& batch = batches.emplace_back(mDrawCalls[i]->mGeometry.ToBatch(*mDrawCalls[i]->mMaterial));
        // The batches point into mClips, so they hold only until the next call of this method and
        // while the panel lives.
        batch.clips = {mClips.data(), clipCount};
        batch.clipMask = mask;
    }
}

} // namespace peldram
