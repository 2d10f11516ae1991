// The asset catalogue. Every asset goes by a plain name, a path without extension in which letter case does not
// matter, wherever it is stored: in an asset bundle, in a package or among the built-in resources. A missing asset is
// never an exception. Main thread only.
#pragma once

#include "assets/LoadedAsset.h"
#include "assets/ObjectValueCache.h"
#include "assets/index/AssetSources.h"
#include "assets/loading/Request.h"
#include "core/Service.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peldram {

class AsyncLoader;

class AssetBundleManager : public Service<AssetBundleManager> {
public:
    static constexpr std::string_view updateGameBundleName = AssetSources::updateGameBundleName;

    AssetBundleManager();
    ~AssetBundleManager();

    // The index.

    // Builds it, once. After a failure it holds whatever was registered by then.
    static void Init();
    // Loads in flight finish with nothing; assets that were handed out stay.
    static void Free();

    // Names that an object load has looked for among the built-in resources count too.
    static bool Exists(std::string_view name);
    // An unknown name is registered as a built-in resource. Null only before Init.
    static Vbz3AssetInfo* GetAssetInfo(std::string_view name);
    // The names in the folder and below it, sorted.
    static std::vector<std::string> GetFiles(std::string_view dir);
    static void ValidateAssetInfos();
    static void UnloadAssetBundle(std::string_view name);

    static std::string CacheConcat(std::string_view prefix, std::string_view file);
    static bool CheckASSETS_PREFIX(std::string_view name);

    // Files, which come from packages and built-in resources but never from bundles. The AB forms look first for
    // `file` + `e` in the developer's override folder.

    static std::optional<std::string> LoadText(std::string_view file);
    static std::optional<std::string> ABLoadText(std::string_view file, std::string_view e);
    static RawData LoadRaw(std::string_view file);
    static RawData ABLoadRaw(std::string_view file, std::string_view e);
    static std::optional<std::string> LoadBytes(std::string_view file) { return LoadRaw(file).TakeBytes(); }
    static std::optional<std::string> ABLoadBytes(std::string_view file, std::string_view e);
    // A file on disk without its byte-order mark, and as UTF-8 when the mark says UTF-16 little-endian.
    static std::optional<std::string> LoadReplacementBytes(const std::string& dir, std::string_view file,
                                                           std::string_view e);
    // When the override file was last written; the earliest time when there is none.
    static std::chrono::system_clock::time_point GetFileTime(std::string_view file, std::string_view e);
    // The override file that the AB forms read in the place of `file`, if there is one.
    static std::optional<std::string> OverridePath(std::string_view file, std::string_view e);

    // The lines that are not empty, untrimmed. Bytes that are not UTF-8 have none.
    static std::optional<std::vector<std::string>> ABLoadLines(const std::optional<std::string>& bytes);
    static std::vector<std::string> LoadLines(std::string_view text);

    // Objects, at once.

    // The live asset if there is one, else read from its source. A failure is logged once and remembered.
    static LoadedAsset LoadAuto(std::string_view name);

    // A Handle<T>, or for RawAsset a RawAssetPtr. Null for an asset of another type, which leaves its entry good.
    template <class T = Object>
    static auto Load(std::string_view name) {
        if constexpr (std::same_as<T, RawAsset>)
            return CheckRawAssetText(LoadTimed(name));
        else
            return LoadTimed(name).object.As<T>();
    }

    // What the entry holds now; never loads.
    template <class T = Object>
    static Handle<T> GetAsset(std::string_view name) {
        const Vbz3AssetInfo* entry = Current().Find(name);
        return entry ? entry->Held().object.As<T>() : nullptr;
    }

    // Loads a registered name and spares it from every sweep.
    static LoadedAsset Cache(std::string_view name);
    static bool MarkCache(std::string_view name, bool v);

    // False while the name is being loaded.
    static bool DestroyAsset(std::string_view name);
    static void DestroyAsset(Handle<Object> obj);

    // A texture from a raw texture record; null, with an error, for a damaged one.
    static Handle<Object> LoadTexture(const std::string& name, std::string_view record);
    static Handle<Object> LoadTextureAuto(const std::string& name, std::string_view record) {
        return LoadTexture(name, record);
    }

    static ObjectValueCache::Record& GetValueCache(Object& obj) { return Current().mValueCache.GetValueCache(obj); }

    // Objects and files, over the next frames.

    // Starts the load or joins the one in flight. Null only before Init.
    static RequestPtr LoadAsync(std::string_view file);
    // The same, but an object is read at once, so that at most its dependencies are left to wait for.
    static RequestPtr LoadAsyncBoost(std::string_view file);
    static bool CacheAsync(std::string_view name);
    static void CacheAllAsync(std::string_view dir);
    static bool CheckAsyncRequest(std::string_view uri);
    static int requestCount();
    // How many bundles inside packages are open for a request.
    static int OpenBundleCount();

    // Asks for a sweep of unused assets, which runs once no request is active.
    static void UnloadUnusedAssets();
    static bool unloadUnusedAssetsPosted();
    // The pools leave assets alone while this is true.
    static bool IsAssetUnsafe() { return Current().sceneLoading || unloadUnusedAssetsPosted(); }

    // Grows with every load, so that a change means loading is going on.
    std::int32_t loadCount = 0;
    // These three belong to the scene loader. While forceSync is set, requests for objects finish on their first
    // turn, and forceSyncCount counts the new ones.
    bool sceneLoading = false;
    bool forceSync = false;
    int forceSyncCount = 0;

private:
    friend class AssetBundleWorker;
    friend class AsyncLoader;

    static LoadedAsset LoadTimed(std::string_view name);
    // True when there is nothing to load: the entry has failed, or holds `obj`.
    static bool CheckVbz3AssetInfo(const Vbz3AssetInfo& entry, LoadedAsset& obj);
    static RawAssetPtr CheckRawAssetText(const LoadedAsset& asset);
    // The raw asset or texture in a package file.
    static LoadedAsset DecodePackageFile(const Vbz3AssetInfo& entry, RawData content);

    Vbz3AssetInfo* Find(std::string_view name) const { return allAssetInfos ? allAssetInfos->Find(name) : nullptr; }
    // Null when there is no index.
    Vbz3AssetInfo* AssetToAddResources(std::string_view name) {
        return allAssetInfos ? allAssetInfos->Register(name) : nullptr;
    }
    void DoInit();
    void DoFree();
    void CountLoad();

    // These read an entry from its source without committing it.
    LoadedAsset LoadSync(Vbz3AssetInfo& entry);
    Handle<Object> LoadFromBundle(const Vbz3AssetInfo& entry) const;
    LoadedAsset LoadPackage(const Vbz3AssetInfo& entry) const;
    Handle<Object> LoadStoredBundle(const Vbz3AssetInfo& entry) const;

    std::optional<AssetIndex> allAssetInfos;
    std::optional<AssetSources> mSources;
    ObjectValueCache mValueCache;
    std::unique_ptr<AsyncLoader> mLoader;
};

} // namespace peldram
