#include "pack/ContentPacker.h"

#include "core/Files.h"
#include "core/Format.h"
#include "pack/SourceChecks.h"
#include "pack/SourceFiles.h"
#include "platform/package/ApplicationArchive.h"
#include "platform/package/AssetNames.h"
#include "platform/package/container/ContainerWriter.h"

namespace peldram {
namespace {

// The catalogue's load type for a template, which makes it look for a PrefabRef component.
constexpr std::uint8_t kTemplateLoadType = 5;
// The version check opens this package by itself, so the catalogue is not told of it.
constexpr std::string_view kVersionPackage = "vers-config.vbz3";

void RequireFolder(const std::string& path) {
    if (!DirectoryExists(path))
        throw std::runtime_error(path + ": expected a folder");
}

// Hands each source's assets to `add`, and tells `modules` of it. Two files that differ only in extension or letter
// case would share a name.
template <class Add>
void ForEachSource(const std::string& folder, ModuleReferences* modules, const Add& add) {
    std::map<std::string, std::string, EntryNameLess> taken;
    for (const std::string& path : ListSources(folder)) {
        About(folder + "/" + path, [&] {
            if (const auto claim = taken.emplace(WithoutExtension(path), path); !claim.second)
                throw std::runtime_error(Format("it would have the same name as {0}", claim.first->second));
            std::vector<PackedAsset> assets = ConvertSource(folder, path);
            if (modules)
                modules->Read(folder + "/" + path, assets.front().path, assets.front().bytes);
            add(std::move(assets));
        });
    }
}

void AddToBundle(ContainerWriter& bundle, std::vector<PackedAsset> assets) {
    for (PackedAsset& asset : assets) {
        const std::string name = std::string(kBundleAssetPrefix) + asset.path;
        if (asset.compress)
            bundle.Add(name, std::move(asset.bytes), asset.kind);
        else
            bundle.AddUncompressed(name, std::move(asset.bytes), asset.kind);
    }
}

// A package holds files and textures as they are. Every other asset goes into a bundle of its own.
void AddToPackage(ContainerWriter& package, std::vector<PackedAsset> assets) {
    const std::string name(WithoutExtension(assets.front().path));
    const EntryKind kind = assets.front().kind;
    if (kind == EntryKind::Texture || kind == EntryKind::Raw)
        return package.Add(name, std::move(assets.front().bytes), kind);
    ContainerWriter bundle;
    AddToBundle(bundle, std::move(assets));
    package.Add(name, bundle.Finish(), EntryKind::Container, kind == EntryKind::Template ? kTemplateLoadType : 0);
}

ContainerWriter BundleOf(const std::string& folder, ModuleReferences* modules) {
    ContainerWriter bundle;
    ForEachSource(folder, modules, [&](std::vector<PackedAsset> assets) { AddToBundle(bundle, std::move(assets)); });
    return bundle;
}

std::string PackageOf(const std::string& folder, ModuleReferences* modules) {
    RequireFolder(folder);
    ContainerWriter package;
    ForEachSource(folder, modules, [&](std::vector<PackedAsset> assets) { AddToPackage(package, std::move(assets)); });
    return package.Finish();
}

std::string FinishedBundleOf(const std::string& folder, ModuleReferences* modules) {
    RequireFolder(folder);
    return BundleOf(folder, modules).Finish();
}

// Packs each folder in `folder` as an asset of the archive, and returns the list that the catalogue reads.
std::string AddEach(ContainerWriter& archive, const std::string& folder, std::string_view extension,
                    std::string (*pack)(const std::string&, ModuleReferences*), ModuleReferences& modules) {
    std::string list;
    for (const std::string& name : ListFolder(folder)) {
        const std::string file = name + std::string(extension);
        archive.Add(std::string(ApplicationArchive::kAssetsFolder) + file, pack(folder + "/" + name, &modules),
                    EntryKind::Container);
        if (file != kVersionPackage)
            list += (list.empty() ? "" : "\n") + file;
    }
    return list;
}

void RefuseStrays(const std::string& folder) {
    for (const std::string& name : ListFolder(folder)) {
        if (name != ApplicationArchive::kSettingsEntry && name != "README.md" && name != "resources" &&
            name != "packages" && name != "bundles")
            throw std::runtime_error(
                Format("{0}/{1}: content belongs in resources, packages or bundles", folder, name));
    }
}

} // namespace

// A folder by itself may name modules that other packages hold.
std::string PackPackage(const std::string& folder) {
    return PackageOf(folder, nullptr);
}

std::string PackBundle(const std::string& folder) {
    return FinishedBundleOf(folder, nullptr);
}

std::string PackArchive(const std::string& contentFolder) {
    RequireFolder(contentFolder);
    RefuseStrays(contentFolder);
    ContainerWriter archive;

    const std::string settingsPath = contentFolder + "/" + std::string(ApplicationArchive::kSettingsEntry);
    const std::string settings = ReadFile(settingsPath);
    About(settingsPath, [&] { BuildSettings::Parse(settings); });
    archive.Add(ApplicationArchive::kSettingsEntry, settings);

    // Templates and the module lists are in different packages, so the modules are checked across all of them.
    ModuleReferences modules;
    ContainerWriter resources = BundleOf(contentFolder + "/resources", &modules);
    // The catalogue takes every line for a name, so a list has no last line break and an empty one is left out.
    const auto addList = [&resources](std::string path, std::string list) {
        if (!list.empty())
            AddToBundle(resources, {{std::move(path), EntryKind::Raw, std::move(list)}});
    };
    addList("vbz3_idx.txt", AddEach(archive, contentFolder + "/packages", ".vbz3", PackageOf, modules));
    addList("ab_idx.txt", AddEach(archive, contentFolder + "/bundles", ".bytes", FinishedBundleOf, modules));
    modules.WarnOfMissing();
    archive.Add(ApplicationArchive::kResourcesEntry, resources.Finish(), EntryKind::Container);
    return archive.Finish();
}

} // namespace peldram
