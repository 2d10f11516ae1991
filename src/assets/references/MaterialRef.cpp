/*
 * Pairs a material with the paths of its textures, which Load fetches and sets on the material
 * when it is asked for.
 */
#include "assets/references/MaterialRef.h"

#include "assets/AssetBundleManager.h"
#include "core/Log.h"
#include "core/Text.h"
#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& MaterialRef::StaticType() {
    static const Type type = Describe<MaterialRef, Asset>("MaterialRef")
                                 .With("mMaterial", &MaterialRef::mMaterial)
                                 .With("mTextures", &MaterialRef::mTextures)
                                 .Build();
    return type;
}

Handle<Material> MaterialRef::Load(std::string_view name) {
    if (!mMaterial) {
        FWDebugUtil::LogError("bad MaterialRef.mMaterial : {0} ", name);
        return {};
    }
    // A texture that fails to load is logged and its slot left as it was. The material is returned
    // all the same, so a non-null result does not prove that its textures are there.
    for (const TextureData& data : mTextures) {
        if (const Handle<Texture> texture = AssetBundleManager::Load<Texture>(data.mValue))
            mMaterial->SetTexture(data.mKey, texture);
        else
            FWDebugUtil::LogError("MaterialRef texture {0} is bad : {1}", data.mKey, name);
    }
    return mMaterial;
}

std::vector<std::string> MaterialRef::DependencyNames(std::string_view name) const {
    std::vector<std::string> names;
    // Without a material, the name of its file is derived from the asset's own: "a.asset" gives
    // "a.mat".
    if (!mMaterial)
        names.push_back(ReplaceAll(name, ".asset", ".mat"));
    for (const TextureData& data : mTextures)
        names.push_back(data.mValue);
    return names;
}

} // namespace peldram
