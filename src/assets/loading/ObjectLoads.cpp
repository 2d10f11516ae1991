// The catalogue's loads of objects on the calling frame.
#include "assets/AssetBundleManager.h"
#include "assets/loading/AsyncLoader.h"
#include "assets/loading/LoadTimer.h"
#include "core/Log.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/objects/Type.h"
#include "platform/package/AssetBundle.h"
#include "platform/package/Resources.h"
#include "platform/package/TextureRecord.h"

namespace peldram {
namespace {

// This is 1,048,576 pixels; a texture of 2048 by 512 just reaches it and is noted.
constexpr int kBigTexturePixels = 1024 * 1024;

// All the assets are read only when the bundle has no main asset; an empty bundle gives null.
Handle<Object> MainOrFirstAsset(AssetBundle& bundle) {
    if (const Handle<Object> main = bundle.mainAsset())
        return main;
    const auto all = bundle.LoadAllAssets();
    return all.empty() ? nullptr : Handle<Object>(all.front());
}

} // namespace

LoadedAsset AssetBundleManager::LoadTimed(std::string_view name) {
    const ABStackWrap timer("AssetBundleManager.Load", name);
    return LoadAuto(name);
}

// True means that no load is needed: obj is then the asset held, or empty for a failed entry.
// False means that the entry has yet to be loaded.
bool AssetBundleManager::CheckVbz3AssetInfo(const Vbz3AssetInfo& entry, LoadedAsset& obj) {
    obj = entry.failed() ? LoadedAsset() : entry.Held();
    return entry.failed() || obj;
}

LoadedAsset AssetBundleManager::LoadAuto(std::string_view name) {
    Vbz3AssetInfo* entry = GetAssetInfo(name);
    // A held asset is returned even while its entry is resolving. Otherwise the resolving test
    // breaks circles: if A's template names B and B's names A, loading A loads B, whose request
    // for A gives nothing instead of starting over.
    if (LoadedAsset obj; !entry || CheckVbz3AssetInfo(*entry, obj) || entry->IsResolving())
        return obj;

    if (Current().mLoader->IsUnloadRunning())
        FWDebugUtil::LogNote("Vbz3 UnloadUnusedAssets Load {0}", name);
    return entry->Commit(Current().LoadSync(*entry));
}

// The result is not committed yet: LoadAuto does that at once, and AsyncLoader does it for its own
// requests after the wait for dependencies.
LoadedAsset AssetBundleManager::LoadSync(Vbz3AssetInfo& entry) {
    CountLoad();
    // Reading a template loads the assets that it names.
    const Vbz3AssetInfo::Resolving resolving(entry);
    if (entry.sourceType == SourceType::Package)
        return LoadPackage(entry);
    if (entry.sourceType == SourceType::AssetBundle)
        return LoadFromBundle(entry);
    return Resources::Load(entry.name);
}

Handle<Object> AssetBundleManager::LoadFromBundle(const Vbz3AssetInfo& entry) const {
    ABStackWrap::foo = "AssetBundle.LoadAsset";
    const AssetBundleInfo& source = mSources->BundleOf(entry);
    // For an entry in a bundle, fileData is the index of the asset's name.
    const Handle<Object> asset = source.bundle->LoadAsset(source.assetNames[entry.fileData]);
    if (!asset)
        FWDebugUtil::LogError("LoadSync error : AssetBundle.LoadAsset failed : {0}", entry.name);
    return asset;
}

LoadedAsset AssetBundleManager::LoadPackage(const Vbz3AssetInfo& entry) const {
    switch (entry.fileType) {
    case FileType::Raw:
    case FileType::Texture2D:
        ABStackWrap::foo = entry.fileType == FileType::Raw ? "LoadPackage.Raw" : "LoadPackage.Texture2D";
        return DecodePackageFile(entry, mSources->LoadPackageRaw(entry));
    case FileType::AssetBundle:
        ABStackWrap::foo = "LoadPackage.AssetBundle";
        return LoadStoredBundle(entry);
    }
    // File types are stored in packages by number, and one that matches no case gives nothing.
    return {};
}

// Serves both paths: LoadPackage calls it straight after reading, and AsyncLoader::DoUpdateMain
// once a worker has read the bytes. A raw asset takes the bytes over, while a texture is decoded
// from a view of them.
LoadedAsset AssetBundleManager::DecodePackageFile(const Vbz3AssetInfo& entry, RawData content) {
    if (!content.valid())
        return {};
    if (entry.fileType == FileType::Texture2D)
        return LoadTexture(entry.name, content.View());
    return std::make_shared<RawAsset>(entry.name, std::move(content));
}

Handle<Object> AssetBundleManager::LoadStoredBundle(const Vbz3AssetInfo& entry) const {
    const PackageInfo& package = mSources->PackageOf(entry);
    const std::optional<std::uint64_t> position = mSources->StoredPosition(entry);
    if (!position) {
        FWDebugUtil::LogError("AssetBundleManager error : LoadPackage, getRawFileInfo failed, name={0}, vbz3 uri={1}, "
                              "vbz3 offset={2}, file data={3}",
                              entry.name, package.fileUri, package.offset, entry.fileData);
        return {};
    }
    // A request for the same entry may have it open too; whichever commits first wins.
    const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(package.fileUri, *position);
    if (!bundle) {
        // The last value tells whether an asynchronous load of the same entry was in flight at
        // that moment.
        FWDebugUtil::LogError(
            "AssetBundle.LoadFromFile failed, name={0}, vbz3 uri={1}, vbz3 offset={2}, file data={3}, found req={4}",
            entry.name, package.fileUri, package.offset, entry.fileData, mLoader->FindRequest(entry) != nullptr);
        return {};
    }
    return MainOrFirstAsset(*bundle);
}

// A record shorter than its header gives nothing without a note, and one that fails to decode is
// logged; the caller sees an empty handle in both cases.
Handle<Object> AssetBundleManager::LoadTexture(const std::string& name, std::string_view record) {
    if (record.size() < kTextureRecordHeaderSize)
        return {};
    try {
        const Handle<Texture> texture = DecodeTextureRecord(record);
        texture->SetName(name);
        if (texture->Width() * texture->Height() >= kBigTexturePixels) {
            FWDebugUtil::LogNote("Big Texture {0}x{1}, rawSize={2}, {3}", texture->Width(), texture->Height(),
                                 record.size(), name);
        }
        return texture;
    } catch (const std::exception& e) {
        FWDebugUtil::LogError("LoadTexture error : {0}", e.what());
        return {};
    }
}

RawAssetPtr AssetBundleManager::CheckRawAssetText(const LoadedAsset& asset) {
    const LoadedAsset converted = asset.WithTextAsRaw();
    // An object that is still there after the conversion was not text.
    if (converted.object)
        FWDebugUtil::LogError("CheckRawAssetText failed : convert {0} to RawAsset", asset.object->GetType().Name());
    return converted.raw;
}

LoadedAsset AssetBundleManager::Cache(std::string_view name) {
    // Marked first, so the entry is already cached when Commit keeps the asset. An unknown or
    // failed name is not loaded at all.
    if (!MarkCache(name, true))
        return {};
    const ABStackWrap timer("AssetBundleManager.Cache", name);
    return LoadAuto(name);
}

bool AssetBundleManager::MarkCache(std::string_view name, bool v) {
    Vbz3AssetInfo* entry = Current().Find(name);
    if (!entry)
        FWDebugUtil::LogError("AssetBundleManager.MarkCache failed : {0}", name);
    if (!entry || entry->failed())
        return false;
    entry->SetCacheState(v);
    return true;
}

bool AssetBundleManager::DestroyAsset(std::string_view name) {
    if (CheckAsyncRequest(name))
        return false;
    // An unknown name still counts as success, since there is nothing to destroy. The object is
    // fetched before Close, after which the entry holds nothing; it is not marked failed, so the
    // name can be loaded again.
    if (Vbz3AssetInfo* entry = Current().Find(name)) {
        DestroyAsset(entry->Held().object);
        entry->Close();
    }
    return true;
}

void AssetBundleManager::DestroyAsset(Handle<Object> obj) {
    if (obj)
        obj->DestroyImmediate();
}

} // namespace peldram
