/*
 * Serves the application archive's built-in assets by catalogue name from one bundle that lives as
 * long as the service. The static methods go through Current(), so a Resources must exist before
 * they are called.
 */
#include "platform/package/Resources.h"

#include "core/Text.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/models/Animator.h"
#include "platform/engine/models/ParticleSystem.h"
#include "platform/package/AssetNames.h"

namespace peldram {

Resources::Resources(const ApplicationArchive& archive) : mArchive(archive), mBundle(archive.ResourceBundle()) {}

Handle<Object> Resources::Load(std::string_view name) {
    return Current().mBundle.LoadByCatalogueName(name);
}

std::shared_ptr<AssetRequest> Resources::LoadAsync(std::string name) {
    // The request owns its copy of the name, so it does not depend on the caller's string when it
    // runs.
    return AssetRequest::ForOne([name = std::move(name)] { return Load(name); });
}

std::vector<std::string> Resources::List(std::string_view folder) {
    // "ui" becomes "ui/", so "uikit/x" is left out; an empty folder lists everything.
    const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> names;
    for (const std::string& path : Current().mBundle.GetAllAssetNames()) {
        if (StartsWithIgnoreCase(CatalogueNameOf(path), prefix))
            names.emplace_back(CatalogueNameOf(path));
    }
    return names;
}

Handle<Object> Resources::FindElsewhere(const std::string& name) {
    // Without a finder, or when it finds nothing, the built-in resources are the fallback.
    const Handle<Object> found = Current().mFinder ? Current().mFinder(name) : nullptr;
    return found ? found : Load(name);
}

void RegisterPackageTypes() {
    TypeRegistry::Add<TextAsset, Material, Mesh, MeshFilter, MeshRenderer, SkinnedMeshRenderer, ParticleSystem,
                      ParticleSystemRenderer, AnimationClip, Animation, AnimatorController, Animator>();
}

} // namespace peldram
