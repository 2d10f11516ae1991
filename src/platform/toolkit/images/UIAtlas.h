// Named regions of one texture. An atlas sits on an object template that its sprites refer to, and loads its material
// by path when one of them is first drawn. A lazy atlas holds the material only weakly, so that the texture pool can
// take it back once nothing draws it.
#pragma once

#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/Component.h"

namespace peldram {

struct AtlasSprite {
    std::string name;
    // In texels, from the texture's bottom left.
    Rect rect;
    // Left, bottom, right and top, in texels.
    Vector4 border{};

    void VisitFields(auto visit) {
        visit("name", name);
        visit("rect", rect);
        visit("border", border);
    }
};

class UIAtlas : public Component {
public:
    PELDRAM_TYPE

    // These five answer for the last atlas of the chain of replacements.
    const std::vector<AtlasSprite>& Sprites() { return Resolved().sprites; }
    // Null when there is none of that name.
    const AtlasSprite* FindSprite(std::string_view name);
    float UnitsPerTexel() { return Resolved().pixelSize; }
    Handle<Material> SpriteMaterial() { return Resolved().GetMaterial(); }
    Handle<Texture> SpriteTexture();

    // Holds the material for good, in place of the one at the path.
    void SetSpriteMaterial(Handle<Material> material) { mMaterial = material; }

    bool IsLazyAtlas() const { return mLazy; }
    const std::string& FileUri() const { return mUri; }
    void SetFileUri(std::string uri);

    // After a failure it does not try again until the path changes.
    Handle<Material> LoadMaterial();
    Handle<Material> GetMaterial();
    // The texture that a lazy atlas has loaded, if any. It never loads.
    Handle<Texture> GetTexture() const;
    // UnloadData, unless the texture is being drawn.
    bool Unload();
    // Destroys the lazily loaded material and its texture. False when there was none.
    bool UnloadData();

    std::vector<AtlasSprite> sprites;
    // Units per texel: 0.5 for art drawn at twice the size.
    float pixelSize = 1;
    // Another atlas that stands in for this one.
    Strong<UIAtlas> replacement;
    bool mLazy = false;
    // How many frames the texture pool waits before it unloads this atlas on request.
    int mUnloadFrame = 50;

private:
    UIAtlas& Resolved();

    std::string mUri;
    Strong<Material> mMaterial;
    Handle<Material> mWeakMaterial;
    bool mLazyFail = false;
};

} // namespace peldram
