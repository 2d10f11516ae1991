/*
 * Opens the asset bundles and packages of the installation and enters their names in an
 * AssetIndex. Load works through downloaded bundles, the archive's bundles, downloaded packages
 * and the archive's packages, and since the first registration of a name wins, that is also their
 * order of precedence. An entry keeps a position in assetBundleInfos or packageInfos and a file
 * number within that source. The read functions find the content through these, so neither list
 * may be reordered or shortened while entries are in use.
 */
#include "assets/index/AssetSources.h"

#include "assets/AssetBundleUri.h"
#include "assets/packages/PkgFunctions.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Text.h"
#include "platform/engine/TextAsset.h"
#include "platform/package/AssetBundle.h"
#include "platform/package/Resources.h"

#include <algorithm>
#include <filesystem>

namespace peldram {
namespace {

constexpr std::string_view GxASSETS_VBZ3PATH = "assets/data/";

// The update script keeps the manifest of a release here while it moves the release's files into place, so the
// downloads are then a mixture of two releases.
bool IsInstallUnfinished() {
    return FileExists(AssetBundleUri::Current().m_dir_vers + std::string(AssetSources::installJournalName));
}

// Sorted, so that which of two downloads wins a name does not depend on the file system.
std::vector<std::string> UpdateFileNames(std::string_view extension) {
    std::vector<std::string> names;
    // Bundles and packages both get their downloads from here, so an unfinished install hides
    // either kind.
    if (IsInstallUnfinished())
        return names;
    for (const auto& file : std::filesystem::directory_iterator(AssetBundleUri::Current().m_dir_update)) {
        std::string name = file.path().filename();
        // With an error code, a file whose state cannot be read counts as not regular and is left
        // out, where the other overload would throw.
        std::error_code ignored;
        if (name.ends_with(extension) && file.is_regular_file(ignored))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> LoadConfigLines(std::string_view resource) {
    const auto asset = Resources::Load(resource).As<TextAsset>();
    if (!asset)
        return {};
    // The lines are views into the asset's text, so they are copied into strings before returning.
    const std::vector<std::string_view> lines = Split(asset->text(), '\n');
    return {lines.begin(), lines.end()};
}

// The update runner's own bundles.
bool IsIgnoredBundle(std::string_view name) {
    return EqualsIgnoreCase(name, AssetSources::updateGameBundleName) ||
           EqualsIgnoreCase(name, AssetSources::updateTesselBundleName);
}

std::vector<AssetBundleInfo> OfferedBundles() {
    std::vector<AssetBundleInfo> bundles;
    const auto offer = [&](const std::string& folder, std::string_view name) {
        if (!IsIgnoredBundle(name))
            bundles.push_back({folder + std::string(name), std::string(name)});
    };
    // Downloads are offered first, so that LoadAssetBundles tries them before the archive's
    // bundles of the same name.
    for (const std::string& name : UpdateFileNames(".bytes"))
        offer(AssetBundleUri::Current().m_dir_update, name);
    // The part from the exclamation mark on is a path inside the application archive.
    const std::string streamingAssetsPath = AssetBundleUri::dataPath() + "!assets/";
    for (const std::string& line : LoadConfigLines("ab_idx"))
        offer(streamingAssetsPath, Trim(line));
    return bundles;
}

std::optional<PackageInfo> Open(PkgFunctions::FuncOpenPkg open, const std::string& name, const std::string& fileUri) {
    // The open function writes here where in fileUri the package begins; StoredPosition adds it
    // later. A null handle becomes nullopt, so a PackageInfo made here starts with an open handle.
    std::int32_t offset = 0;
    void* handle = open(name.c_str(), &offset);
    if (!handle)
        return std::nullopt;
    return PackageInfo{{handle, PkgFunctions::Get().closePkg}, fileUri, offset};
}

} // namespace

std::size_t GetFileExtLength(std::string_view path) {
    // Searching for the separators too keeps a point in a folder name from counting: "v1.2/icon"
    // gives 0, while "ui/icon.png" gives 4.
    const std::size_t last = path.find_last_of("./\\");
    return last != std::string_view::npos && path[last] == '.' ? path.size() - last : 0;
}

AssetSources::AssetSources() {
    PkgFunctions::Get().initPkgSystem(AssetBundleUri::dataPath().c_str());
}

AssetSources::~AssetSources() {
    // Closing a package needs the library. Left to the member destructors, it would happen after
    // ReleasePkgSystem.
    packageInfos.clear();
    ReleasePkgSystem();
}

std::optional<PackageInfo> AssetSources::OpenPkg(const std::string& path) {
    return Open(PkgFunctions::Get().openPkg, path, path);
}

std::optional<PackageInfo> AssetSources::OpenPkgInAssets(const std::string& name) {
    return Open(PkgFunctions::Get().openPkgInAssets, name, AssetBundleUri::dataPath());
}

void AssetSources::LoadPkg(AssetIndex& table, PackageInfo package) {
    // Taken before the package is added, the size is the position that the package will get.
    const auto index = static_cast<std::uint32_t>(packageInfos.size());
    void* handle = packageInfos.emplace_back(std::move(package)).handle.get();
    ForEachPkgFile(handle, [&](std::int32_t file, std::uint8_t kind, std::string_view name) {
        // Null means that an earlier source, or an earlier file of this package, has the name; the
        // file is then skipped.
        if (Vbz3AssetInfo* entry = table.Register(name)) {
            entry->sourceType = SourceType::Package;
            entry->sourceData = index;
            entry->fileData = file;
            // The low four bits hold the file type and the high four the load type: 0x21 gives
            // file type 1 and load type 2.
            entry->fileType = static_cast<FileType>(kind & 0x0F);
            entry->assetType = static_cast<LoadType>(kind >> 4);
        }
    });
}

void AssetSources::Load(AssetIndex& table) {
    if (IsInstallUnfinished())
        FWDebugUtil::LogWarning("An update has not finished installing, so the game runs on the content it came with "
                                "until --mode updater finishes it");
    Report report;
    LoadAssetBundles(table, report);
    LoadPackages(table, report);
    if (!report.sbLog.empty())
        FWDebugUtil::LogNote("init assets message : {0}", report.sbLog);
    if (!report.sbError.empty())
        FWDebugUtil::LogError("init assets error : {0}", report.sbError);
}

void AssetSources::LoadAssetBundles(AssetIndex& table, Report& report) {
    for (AssetBundleInfo& info : OfferedBundles()) {
        // Only a download that has opened takes the place of the archive's bundle of its name.
        if (std::ranges::count(assetBundleInfos, info.name, &AssetBundleInfo::name) > 0)
            continue;
        info.bundle = AssetBundle::LoadFromFile(info.uri);
        if (!info.bundle) {
            report.sbError += "\nfail ab : " + info.uri;
            continue;
        }
        report.sbLog += "\nload ab : " + info.uri;
        info.assetNames = info.bundle->GetAllAssetNames();
        // The record is moved into assetBundleInfos here, so info must not be read after this
        // call.
        RegisterBundle(table, std::move(info));
    }
}

void AssetSources::RegisterBundle(AssetIndex& table, AssetBundleInfo bundle) {
    const auto index = static_cast<std::uint32_t>(assetBundleInfos.size());
    const std::vector<std::string>& names = assetBundleInfos.emplace_back(std::move(bundle)).assetNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string_view key = names[i];
        // "assets/data/ui/Icon.png" is registered as "ui/Icon". A name outside that folder keeps
        // its path and its extension.
        if (const auto prefix = MatchPrefixIgnoreCase(key, GxASSETS_VBZ3PATH)) {
            key.remove_prefix(*prefix);
            key.remove_suffix(GetFileExtLength(key));
        }
        if (Vbz3AssetInfo* entry = table.Register(key)) {
            entry->sourceType = SourceType::AssetBundle;
            entry->sourceData = index;
            // The position leads back to the full name in assetNames, which the shortened key no
            // longer gives.
            entry->fileData = static_cast<std::int32_t>(i);
        }
    }
}

void AssetSources::LoadPackages(AssetIndex& table, Report& report) {
    for (const std::string& name : UpdateFileNames(".vbz3")) {
        const std::string path = AssetBundleUri::Current().m_dir_update + name;
        if (std::optional<PackageInfo> package = OpenPkg(path)) {
            report.sbLog += "\nload vbz3 : " + path;
            LoadPkg(table, std::move(*package));
        } else {
            report.sbError += "fail vbz3 : " + path;
        }
    }
    // Unlike a bundle, an archive package is opened even when a download has the same file name.
    // It then supplies the names that are still free.
    for (const std::string& line : LoadConfigLines("vbz3_idx")) {
        if (std::optional<PackageInfo> package = OpenPkgInAssets(line)) {
            report.sbLog += "\nload inner vbz3 : " + line + "@" + package->fileUri;
            LoadPkg(table, std::move(*package));
        } else {
            report.sbError += "\nfail inner vbz3 : " + line;
        }
    }
}

void AssetSources::UnloadAssetBundle(std::string_view name) {
    // The record keeps its place, because entries refer to bundles by position.
    for (AssetBundleInfo& info : assetBundleInfos) {
        // This comparison minds letter case, unlike that of asset names. Only bundles that opened
        // have a record, so the pointer is not null.
        if (info.name == name)
            info.bundle->Unload(false);
    }
}

RawData AssetSources::LoadPackageRaw(const Vbz3AssetInfo& entry) const {
    const PkgFunctions& library = PkgFunctions::Get();
    char* content = nullptr;
    // A negative size means failure. A buffer is passed on together with destroyBuffer, so that
    // the library which allocated it also frees it.
    const std::int32_t size = library.getFileContent(PackageOf(entry).handle.get(), entry.fileData, &content);
    if (size < 0)
        return {};
    // The library need not hand out a buffer for an empty file.
    return content ? RawData(content, static_cast<std::size_t>(size), library.destroyBuffer) : RawData(std::string());
}

std::optional<std::uint64_t> AssetSources::StoredPosition(const Vbz3AssetInfo& entry) const {
    const PackageInfo& package = PackageOf(entry);
    const std::int64_t offset = PkgFunctions::Get().getRawFileInfo(package.handle.get(), entry.fileData);
    // Zero or less means that the file cannot be opened in place. Otherwise the offset counts from
    // the start of the package: 4096 in a package that begins at 100000 gives 104096.
    if (offset <= 0)
        return std::nullopt;
    return offset + package.offset;
}

} // namespace peldram
