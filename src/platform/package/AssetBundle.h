// A container whose entries load as engine objects. An asset that is asked for again is the same object for as long as
// that lives. What cannot be opened or loaded gives null, and the reason goes to the engine's log.
#pragma once

#include "platform/package/AssetRequests.h"

#include <string_view>

namespace peldram {

class Container;
struct ContainerEntry;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    // The application archive's path + "!assets/" + a name opens a bundle of the archive. Any other path is a
    // downloaded file, which must be signed. With an offset the path is the file of an open package.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::uint64_t offset = 0);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(std::string path, std::uint64_t offset = 0);

    explicit AssetBundle(Container container);

    // Such as "assets/data/ui/main.svg".
    std::vector<std::string> GetAllAssetNames() const;

    // By full name, or by file name with or without its extension. Letter case is ignored.
    Handle<Object> LoadAsset(std::string_view name);
    // By a name such as "ui/main".
    Handle<Object> LoadByCatalogueName(std::string_view name);
    std::vector<Strong<Object>> LoadAllAssets();
    // Only a bundle of one asset has a main asset.
    Handle<Object> mainAsset();

    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string name);
    std::shared_ptr<AssetRequest> LoadAllAssetsAsync();

    // Afterwards the bundle is empty.
    void Unload(bool destroyLoadedObjects);

private:
    Handle<Object> Load(std::size_t index);
    Handle<Object> Decode(const std::shared_ptr<const Container>& container, const ContainerEntry& entry);
    Handle<Object> DecodeJson(const ContainerEntry& entry, std::string_view text);

    std::shared_ptr<const Container> mContainer;
    // One for each entry.
    std::vector<Handle<Object>> mLoaded;
};

} // namespace peldram
