/*
 * Fills the toolkit's hooks with functions that load materials, register lazy atlases and look up
 * shader keywords through the asset managers.
 */
#include "assets/ToolkitLoads.h"

#include "assets/AssetBundleManager.h"
#include "assets/pools/AssetPoolManager.h"
#include "platform/toolkit/Toolkit.h"

namespace peldram {

void ConnectToCatalogue(ToolkitHooks& hooks) {
    hooks.loadAtlasMaterial = [](const std::string& uri) { return AssetBundleManager::Load<Material>(uri); };
    hooks.registerLazyAtlas = [](UIAtlas& atlas) {
        if (AssetPool_Texture* pool = AssetPoolManager::mTexturesPool())
            pool->RegisterLazyAtlas(atlas);
    };
    hooks.shaderKeywords = [](Material& base) {
        // The keywords are read once per cached record, so a later change to the material does not
        // show while the record lives. Its data must stay a vector of strings, or any_cast throws.
        std::any& keywords = AssetBundleManager::GetValueCache(base).data;
        if (!keywords.has_value())
            keywords = base.ShaderKeywords();
        return std::any_cast<std::vector<std::string>>(keywords);
    };
}

} // namespace peldram
