// Draws the widgets below it, down to the next panel, in as few draw calls as their depths allow. It can fade and clip
// all of them, nested panels included. Its object's layer decides which cameras see them.
#pragma once

#include "platform/toolkit/drawing/UIDrawCall.h"
#include "platform/toolkit/drawing/UIElement.h"

#include <array>

namespace peldram {

class UIRoot;

enum class Clipping { None, SoftClip, TextureMask };

// Where the screen's pixels lie in the world, for text that wants to land on them.
struct PixelGrid {
    Vector2 origin{};
    float pixelSize = 1;
    // How many pixels a unit of the root covers.
    float pixelsPerUnit = 1;

    bool operator==(const PixelGrid&) const = default;
};

class UIPanel : public UIElement {
public:
    PELDRAM_TYPE

    float Alpha() const override { return mAlpha; }
    void SetAlpha(float alpha) override { mAlpha = alpha; }

    bool Clips() const { return clipping != Clipping::None; }
    // As (centre x, centre y, width, height): the base clip region, or the screen for a panel that does not clip.
    Vector4 FinalClipRegion() const;
    // The same as a rectangle, in which a width or height of 0 has become the screen's.
    Vector4 ClipArea() const;
    // The offset that brings a rectangle in the panel's space inside the clip area and clear of its soft edge.
    Vector3 ConstrainOffset(Vector2 min, Vector2 max) const;
    // Whether neither this panel nor one above clips the point away.
    bool ShowsPoint(Vector3 world) const;

    // These three are as of the last time the draw calls were built.
    const PixelGrid& Pixels() const { return mPixels; }
    int DrawCallCount() const { return mDrawCallCount; }
    const UIDrawCall& GetDrawCall(int index) const { return *mDrawCalls.at(index); }

    Clipping clipping = Clipping::None;
    // As (centre x, centre y, width, height), in the panel's space.
    Vector4 baseClipRegion{0, 0, 300, 200};
    // How far inside the edges the content fades out.
    Vector2 clipSoftness{4, 4};
    // Its alpha is stretched over the clip region.
    Strong<Texture> clipTexture;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Compositor;
    friend class UIWidget;

    void OnDepthChanged() override;

    Vector2 ScreenSizeInUnits() const;
    Vector2 Softness() const { return clipping == Clipping::SoftClip ? clipSoftness : Vector2(0); }

    // Calls `visit` with this panel and each above it that clips, innermost first.
    template <class Visitor>
    void ForEachClipper(Visitor visit) const;
    int ClipValue() const;

    void MeasurePixels();
    void RequestRebuild() { mNeedsRebuild = true; }
    void Rebuild();
    UIDrawCall& DrawCallFor(const DrawStyle& style, int firstCandidate);
    void EndDrawCalls();
    // Returns the next free render queue.
    int UpdateDrawCalls(int renderQueue);
    void AppendBatches(std::vector<DrawBatch>& batches);

    float mAlpha = 1;
    PixelGrid mPixels;

    // The first mDrawCallCount are in use; the rest wait to be used again.
    std::vector<std::unique_ptr<UIDrawCall>> mDrawCalls;
    int mDrawCallCount = 0;
    bool mNeedsRebuild = false;
    // Filled by the compositor just before a rebuild.
    std::vector<UIWidget*> mGathered;
    std::array<ClipRegion, Shader::kMaxClipCount> mClips;
};

} // namespace peldram
