// One catalogue entry: where a name lives, and what it has loaded as. An entry holds its asset weakly unless it is
// cached, and an entry that has failed stays failed.
#pragma once

#include "assets/LoadedAsset.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace peldram {

enum class SourceType : std::uint8_t { Resources, AssetBundle, Package };

// These two are stored in packages by number.
enum class FileType : std::uint8_t { Raw, AssetBundle, Texture2D };
enum class LoadType : std::uint8_t { None, Common, Fbx, FbxRef, MaterialRef, PrefabRef };

class Vbz3AssetInfo {
public:
    explicit Vbz3AssetInfo(std::string_view registeredName) : name(registeredName) {}

    bool failed() const { return mFailed; }
    void MarkFail() { mFailed = true; }

    bool cacheState() const { return mCache; }
    void SetCacheState(bool cache);

    // What it holds now; nothing once that is gone.
    LoadedAsset Held() const;
    // Lets go of an asset that is gone.
    void validate();
    void Close() { AllocateHandle({}); }

    // The last step of every load: completes the asset and keeps it, or marks the entry failed. When the entry holds
    // a live asset already, that one wins.
    LoadedAsset Commit(const LoadedAsset& p);
    // Settles the load type from the loaded object, unless the package has given it.
    void VerifyLoadType(Handle<Object> p);

    bool IsPackageFile(FileType type) const { return sourceType == SourceType::Package && fileType == type; }

    // While one of these lives, loading the entry gives nothing: whoever asks is one of its own dependencies.
    class Resolving {
    public:
        explicit Resolving(Vbz3AssetInfo& entry) : mEntry(entry) { ++mEntry.mResolving; }
        Resolving(const Resolving&) = delete;
        Resolving& operator=(const Resolving&) = delete;
        ~Resolving() { --mEntry.mResolving; }

    private:
        Vbz3AssetInfo& mEntry;
    };

    bool IsResolving() const { return mResolving > 0; }

    const std::string name;
    // Which bundle or package, and which file of it.
    std::uint32_t sourceData = 0;
    std::int32_t fileData = 0;
    SourceType sourceType = SourceType::Resources;
    FileType fileType = FileType::Raw;
    LoadType assetType = LoadType::None;

private:
    void AllocateHandle(const LoadedAsset& asset);
    Handle<Object> VerifyLoadObject(Handle<Object> p);

    bool mFailed = false;
    bool mCache = false;
    int mResolving = 0;
    Handle<Object> mObject;
    std::weak_ptr<RawAsset> mRaw;
    LoadedAsset mPinned;
};

} // namespace peldram
