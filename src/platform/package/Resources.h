// The built-in resources: the assets of the application archive that need no catalogue. They go by their path without
// its extension, in any letter case.
#pragma once

#include "core/Service.h"
#include "platform/package/ApplicationArchive.h"
#include "platform/package/AssetBundle.h"
#include "platform/package/AssetReader.h"

namespace peldram {

class Resources : public Service<Resources> {
public:
    // The archive must outlive it.
    explicit Resources(const ApplicationArchive& archive);

    static const ApplicationArchive& Archive() { return Current().mArchive; }

    // Null when there is none.
    static Handle<Object> Load(std::string_view name);
    static std::shared_ptr<AssetRequest> LoadAsync(std::string name);
    // The names in a folder and below it.
    static std::vector<std::string> List(std::string_view folder);

    // Where the assets that a template or material names are looked for before the built-in resources.
    static void SetAssetFinder(AssetFinder finder) { Current().mFinder = std::move(finder); }

private:
    friend class AssetBundle;

    static Handle<Object> FindElsewhere(const std::string& name);

    const ApplicationArchive& mArchive;
    AssetBundle mBundle;
    AssetFinder mFinder;
    // The assets being read now, from any bundle, outermost first.
    std::vector<std::string> mUnfinished;
};

// The engine's assets and components that exist to be loaded from bundles.
void RegisterPackageTypes();

} // namespace peldram
