#include "platform/package/AssetBundle.h"

#include "core/Log.h"
#include "core/ScopeExit.h"
#include "core/Text.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/package/AssetNames.h"
#include "platform/package/PackageStore.h"
#include "platform/package/Resources.h"
#include "platform/package/TextureRecord.h"

#include <algorithm>

namespace peldram {
namespace {

constexpr std::uint32_t kLateReadSize = 1 << 20;

Container OpenBundle(const std::string& path, std::uint64_t offset) {
    if (offset != 0)
        return PackageStore::Current().OpenStoredAt(path, offset);
    const ApplicationArchive& archive = Resources::Archive();
    const std::string assets = archive.Path() + "!assets/";
    return path.starts_with(assets) ? archive.OpenAsset(path.substr(assets.size()))
                                    : PackageStore::OpenDownloaded(path);
}

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::uint64_t offset) {
    try {
        return std::make_shared<AssetBundle>(OpenBundle(path, offset));
    } catch (const std::exception& e) {
        EngineLog::LogWarning("cannot open {0}: {1}", path, e.what());
        return nullptr;
    }
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(std::string path, std::uint64_t offset) {
    return std::make_shared<AssetBundleCreateRequest>(
        [path = std::move(path), offset] { return LoadFromFile(path, offset); });
}

AssetBundle::AssetBundle(Container container)
    : mContainer(std::make_shared<Container>(std::move(container))), mLoaded(mContainer->Entries().size()) {}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < mLoaded.size(); ++i)
        names.push_back(mContainer->Entries()[i].name);
    return names;
}

Handle<Object> AssetBundle::LoadAsset(std::string_view name) {
    if (const ContainerEntry* const entry = mContainer ? mContainer->Index().Find(name) : nullptr)
        return Load(static_cast<std::size_t>(entry - mContainer->Entries().data()));
    for (std::size_t i = 0; i < mLoaded.size(); ++i) {
        const std::string& path = mContainer->Entries()[i].name;
        if (EqualsIgnoreCase(FileNameOf(path), name) || EqualsIgnoreCase(StemOf(path), name))
            return Load(i);
    }
    return {};
}

Handle<Object> AssetBundle::LoadByCatalogueName(std::string_view name) {
    if (!mContainer)
        return {};
    // The entries that begin with the name lie together; among them it is the one that goes on with an extension.
    const std::string start = std::string(kBundleAssetPrefix).append(name);
    const std::vector<ContainerEntry>& entries = mContainer->Entries();
    for (auto entry = std::ranges::lower_bound(entries, start, EntryNameLess(), &ContainerEntry::name);
         entry != entries.end(); ++entry) {
        const std::optional<std::size_t> matched = MatchPrefixIgnoreCase(entry->name, start);
        if (!matched)
            break;
        if (WithoutExtension(entry->name).size() == *matched)
            return Load(static_cast<std::size_t>(entry - entries.begin()));
    }
    return {};
}

std::vector<Strong<Object>> AssetBundle::LoadAllAssets() {
    std::vector<Strong<Object>> assets;
    for (std::size_t i = 0; i < mLoaded.size(); ++i) {
        if (const Handle<Object> asset = Load(i))
            assets.emplace_back(asset);
    }
    return assets;
}

Handle<Object> AssetBundle::mainAsset() {
    return mLoaded.size() == 1 ? Load(0) : Handle<Object>();
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(std::string name) {
    return AssetRequest::ForOne(
        [bundle = shared_from_this(), name = std::move(name)] { return bundle->LoadAsset(name); });
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAllAssetsAsync() {
    return std::make_shared<AssetRequest>([bundle = shared_from_this()] { return bundle->LoadAllAssets(); });
}

void AssetBundle::Unload(bool destroyLoadedObjects) {
    mContainer.reset();
    for (const Handle<Object>& object : std::exchange(mLoaded, {})) {
        if (object && destroyLoadedObjects)
            object->DestroyImmediate();
    }
}

Handle<Object> AssetBundle::Load(std::size_t index) {
    if (mLoaded[index])
        return mLoaded[index];
    // Following a reference runs the catalogue, which is free to unload this bundle meanwhile.
    const std::shared_ptr<const Container> container = mContainer;
    try {
        const Handle<Object> object = Decode(container, container->Entries()[index]);
        if (mContainer)
            mLoaded[index] = object;
        return object;
    } catch (const std::exception& e) {
        EngineLog::LogError("cannot load {0}: {1}", CatalogueNameOf(container->Entries()[index].name), e.what());
        return {};
    }
}

Handle<Object> AssetBundle::Decode(const std::shared_ptr<const Container>& container, const ContainerEntry& entry) {
    const auto named = [&entry](Handle<Object> object) {
        object->SetName(std::string(StemOf(entry.name)));
        return object;
    };
    switch (entry.kind) {
    case EntryKind::Raw:
        if (entry.size >= kLateReadSize)
            return named(Create<TextAsset>([container, entry] { return container->Read(entry); }));
        return named(Create<TextAsset>(container->Read(entry)));
    case EntryKind::Texture:
        return named(DecodeTextureRecord(container->Read(entry)));
    case EntryKind::Sound:
        return named(AudioClip::Create(container->Read(entry)));
    case EntryKind::Template:
    case EntryKind::Object:
        return DecodeJson(entry, container->Read(entry));
    default:
        throw std::runtime_error("it is of no kind that a bundle holds");
    }
}

// A reference is looked for in this bundle first. One that leads back to an asset still being read finds nothing.
Handle<Object> AssetBundle::DecodeJson(const ContainerEntry& entry, std::string_view text) {
    std::vector<std::string>& unfinished = Resources::Current().mUnfinished;
    unfinished.push_back(FoldCase(CatalogueNameOf(entry.name)));
    const ScopeExit finish([&unfinished] { unfinished.pop_back(); });

    const auto findAsset = [&](const std::string& name) -> Handle<Object> {
        if (std::ranges::find(unfinished, FoldCase(name)) != unfinished.end())
            return {};
        const Handle<Object> own = LoadByCatalogueName(name);
        return own ? own : Resources::FindElsewhere(name);
    };
    std::string_view file = entry.name;
    file.remove_prefix(file.starts_with(kBundleAssetPrefix) ? kBundleAssetPrefix.size() : 0);
    const AssetSource source{file, text, findAsset};
    return entry.kind == EntryKind::Template ? ReadTemplate(source) : ReadAsset(source);
}

} // namespace peldram
