// The open asset bundles and packages: finding them, registering their names, and reading an entry out of them.
#pragma once

#include "assets/index/AssetIndex.h"
#include "core/memory/RawData.h"

#include <memory>
#include <optional>

namespace peldram {

class AssetBundle;

struct AssetBundleInfo {
    std::string uri;
    // The file name.
    std::string name;
    std::shared_ptr<AssetBundle> bundle;
    std::vector<std::string> assetNames;
};

struct PackageInfo {
    // Closes the package when it goes.
    std::unique_ptr<void, void (*)(void*)> handle;
    // The package's own file, or the application archive, and where in it the package begins.
    std::string fileUri;
    std::int32_t offset = 0;
};

class AssetSources {
public:
    static constexpr std::string_view updateGameBundleName = "game_update.bytes";
    static constexpr std::string_view updateTesselBundleName = "tessel_update.bytes";
    // In the version folder. While it is there, nothing of the update folder is used.
    static constexpr std::string_view installJournalName = "installing.json";

    // Starts the package library, and releases it again.
    AssetSources();
    AssetSources(const AssetSources&) = delete;
    AssetSources& operator=(const AssetSources&) = delete;
    ~AssetSources();

    static std::optional<PackageInfo> OpenPkg(const std::string& path);
    static std::optional<PackageInfo> OpenPkgInAssets(const std::string& name);
    // Keeps the package open and registers those of its names that are still free.
    void LoadPkg(AssetIndex& table, PackageInfo package);

    // Opens everything that the installation offers: bundles before packages, and of each the downloaded before the
    // installed. What cannot be opened is left out and reported in one message.
    void Load(AssetIndex& table);
    // Keeps the objects that were taken from it.
    void UnloadAssetBundle(std::string_view name);

    const AssetBundleInfo& BundleOf(const Vbz3AssetInfo& entry) const { return assetBundleInfos.at(entry.sourceData); }
    const PackageInfo& PackageOf(const Vbz3AssetInfo& entry) const { return packageInfos.at(entry.sourceData); }

    // A package entry's content. This alone may be called from any thread.
    RawData LoadPackageRaw(const Vbz3AssetInfo& entry) const;
    // Where in the package's file a stored asset bundle begins; nothing when it cannot be opened in place.
    std::optional<std::uint64_t> StoredPosition(const Vbz3AssetInfo& entry) const;

private:
    struct Report {
        std::string sbLog;
        std::string sbError;
    };

    void LoadAssetBundles(AssetIndex& table, Report& report);
    void LoadPackages(AssetIndex& table, Report& report);
    void RegisterBundle(AssetIndex& table, AssetBundleInfo bundle);

    std::vector<AssetBundleInfo> assetBundleInfos;
    std::vector<PackageInfo> packageInfos;
};

// The length of the path's extension with its point; 0 when it has none.
std::size_t GetFileExtLength(std::string_view path);

} // namespace peldram
