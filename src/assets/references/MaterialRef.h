// An asset that stands for a material and names its textures, so that they can be stored, loaded and shared apart from
// it. Loading it gives the material with the textures in place.
#pragma once

#include "platform/engine/graphics/Material.h"

namespace peldram {

class MaterialRef final : public Asset {
public:
    PELDRAM_TYPE

    struct TextureData {
        // The material's property, and the texture's catalogue name.
        std::string mKey;
        std::string mValue;

        void VisitFields(auto visit) {
            visit("mKey", mKey);
            visit("mValue", mValue);
        }
    };

    // `name` is this asset's own catalogue name. A texture that is missing is logged and skipped.
    Handle<Material> Load(std::string_view name);
    std::vector<std::string> DependencyNames(std::string_view name) const;

    Strong<Material> mMaterial;
    std::vector<TextureData> mTextures;
};

} // namespace peldram
