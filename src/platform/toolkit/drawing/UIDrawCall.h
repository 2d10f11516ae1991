// The widgets of one panel that can be drawn in one go, with their quads side by side in world space.
#pragma once

#include "platform/engine/graphics/Drawable.h"
#include "platform/engine/graphics/Material.h"
#include "platform/toolkit/drawing/Geometry.h"

#include <optional>

namespace peldram {

class UIWidget;

// Widgets can share a draw call when these are the same.
struct DrawStyle {
    Handle<Material> material;
    Handle<Texture> texture;
    Handle<Shader> shader;

    bool operator==(const DrawStyle&) const = default;
};

class UIDrawCall {
public:
    UIDrawCall() = default;
    UIDrawCall(const UIDrawCall&) = delete;
    UIDrawCall& operator=(const UIDrawCall&) = delete;
    ~UIDrawCall();

    // The draw calls of all enabled panels, in the order in which they draw. Not to be kept.
    static std::vector<const UIDrawCall*> ActiveList();
    static bool CheckActiveTexture(Handle<Texture> texture);
    // Advances each time a panel rebuilds its draw calls, and wraps to 0.
    static std::int32_t DrawIndex();
    static void UpdateIndex();

    Handle<Texture> DrawTexture() const { return mTexture; }
    // Its own copy of the widgets' material, with their texture and the clipped form of their shader.
    Handle<Material> GetMaterial() const { return mMaterial; }
    int RenderQueue() const { return mRenderQueue; }
    int WidgetCount() const { return static_cast<int>(mWidgets.size()); }
    const Geometry& GetGeometry() const { return mGeometry; }
    // How often its geometry has been put together.
    std::uint64_t RefillCount() const { return mRefillCount; }

private:
    friend class UIPanel;
    friend class UIWidget;

    void Begin(const DrawStyle& style);
    void Add(UIWidget& widget);
    // Lets go of the widgets and of what they are drawn with, but keeps its storage for the next use.
    void End();

    // Whether a widget that now has this style can stay. The only widget may bring a new shader along.
    bool TryFollow(const DrawStyle& style);
    void RequestRefill() { mNeedsRefill = true; }

    void Update(int renderQueue, int clipValue);
    void CreateMaterial();
    void Refill();

    DrawStyle mStyle;
    // What is on screen is spared by the sweep of unused assets.
    Strong<Material> mBaseMaterial;
    Strong<Texture> mTexture;
    Strong<Material> mMaterial;
    Handle<Material> mCopiedFrom;
    std::optional<int> mShaderClipValue;
    int mRenderQueue = Material::kTransparentQueue;

    std::vector<Handle<UIWidget>> mWidgets;
    Geometry mGeometry;
    bool mNeedsRefill = false;
    std::uint64_t mRefillCount = 0;
};

} // namespace peldram
