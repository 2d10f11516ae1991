/*
 * Builds and frees the asset index, answers look-ups by name and passes asynchronous loads to the
 * AsyncLoader. The static functions work on the one Current() instance; before Init and after Free
 * it has no index, so look-ups find nothing and LoadAsync gives null. Init fills the index from
 * the sources, and GetAssetInfo adds names that it does not know. Entries are handed out as plain
 * pointers into the index, so none may be used after Free.
 */
#include "assets/AssetBundleManager.h"

#include "assets/AssetBundleUri.h"
#include "assets/loading/AsyncLoader.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/ScopeExit.h"
#include "core/Text.h"
#include "platform/package/Resources.h"

#include <algorithm>
#include <filesystem>

namespace peldram {
namespace {

// The planned number of entries. The table grows past it.
constexpr std::size_t cMaxFileCount = 35000;

// Scripts are read from the override folder as they are packed, as .bytes; one saved under its source name would be
// left there without a word.
void WarnOfUnreadScripts(const AssetBundleUri& uri) {
    if (!uri.m_exists_res)
        return;
    constexpr std::string_view kSource = ".lua";
    std::vector<std::string> scripts;
    std::error_code error;
    // The error_code forms end the search early when a folder cannot be read. An exception here
    // would leave Init, which makes this call outside its try block.
    for (std::filesystem::recursive_directory_iterator
             entry(uri.m_dir_res, std::filesystem::directory_options::skip_permission_denied, error),
         end;
         !error && entry != end; entry.increment(error)) {
        if (EndsWithIgnoreCase(entry->path().native(), kSource) && entry->is_regular_file(error))
            scripts.push_back(entry->path());
    }
    // Directory iteration has no fixed order; sorting gives the warnings the same order on every
    // run.
    std::sort(scripts.begin(), scripts.end());
    for (const std::string& script : scripts) {
        // For ui/main.lua the last four characters are cut off, and the name proposed is
        // ui/main.bytes.
        FWDebugUtil::LogWarning("{0} is never read: scripts in the override folder end in .bytes, so name it {1}",
                                script, script.substr(0, script.size() - kSource.size()) + ".bytes");
    }
}

} // namespace

AssetBundleManager::AssetBundleManager() : mLoader(std::make_unique<AsyncLoader>(*this)) {}

AssetBundleManager::~AssetBundleManager() {
    DoFree();
}

void AssetBundleManager::Init() {
    AssetBundleManager& self = Current();
    // The index also exists after a DoInit that failed part way, so a second Init does not try
    // again until Free has run.
    if (self.allAssetInfos)
        return;
    FWDebugUtil::LogNote("[AssetBundleManager]init start");
    try {
        self.DoInit();
        FWDebugUtil::LogNote("[AssetBundleManager]init done");
    } catch (const std::exception& e) {
        FWDebugUtil::LogError("[AssetBundleManager]init error : {0}", e.what());
    }
    WarnOfUnreadScripts(AssetBundleUri::Current());
}

void AssetBundleManager::DoInit() {
    allAssetInfos.emplace(cMaxFileCount);
    // Set up before anything that can throw, so that entries registered before a failure are
    // sorted too.
    const ScopeExit sort([&] { allAssetInfos->SortForListing(); });

    const AssetBundleUri& uri = AssetBundleUri::Current();
    FWDebugUtil::LogNote("[AssetBundleUri] m_dir_update = {0}", uri.m_dir_update);
    // A folder that cannot be made throws here, and then no source is loaded and the index stays
    // empty.
    for (const std::string& folder : {uri.m_dir_update, uri.m_dir_vers, uri.m_dir_cache})
        AssetBundleUri::VerifyDir(folder);

    mSources.emplace().Load(*allAssetInfos);
    if (allAssetInfos->Count() >= cMaxFileCount)
        FWDebugUtil::LogError("cMaxFileCount overflow : {0} < {1}", cMaxFileCount, allAssetInfos->Count());
}

void AssetBundleManager::Free() {
    if (!Current().allAssetInfos)
        return;
    FWDebugUtil::LogNote("[AssetBundleManager]free start");
    try {
        Current().DoFree();
        FWDebugUtil::LogNote("[AssetBundleManager]free done");
    } catch (const std::exception& e) {
        FWDebugUtil::LogError("[AssetBundleManager]free error, {0}", e.what());
    }
}

// Shared by Free and the destructor, so it must also work when Init never ran. sceneLoading and
// loadCount keep their values.
void AssetBundleManager::DoFree() {
    // First, because the workers read the entries and the packages.
    mLoader->AbandonRequests();
    allAssetInfos.reset();
    mSources.reset();
    mValueCache.ClearCacheValue();
    forceSync = false;
    forceSyncCount = 0;
}

void AssetBundleManager::CountLoad() {
    // Wraps instead of overflowing, so compare two readings for a difference, not for which is
    // greater.
    loadCount = WrappingAdd(loadCount, 1);
}

bool AssetBundleManager::Exists(std::string_view name) {
    // Unlike GetAssetInfo, this does not register an unknown name.
    return !name.empty() && Current().Find(name);
}

Vbz3AssetInfo* AssetBundleManager::GetAssetInfo(std::string_view name) {
    AssetBundleManager& self = Current();
    Vbz3AssetInfo* entry = self.Find(name);
    // A look-up can therefore change the index: once an unknown name has been asked for here,
    // Exists finds it.
    return entry ? entry : self.AssetToAddResources(name);
}

std::vector<std::string> AssetBundleManager::GetFiles(std::string_view dir) {
    if (dir.empty())
        return {};
    // The slash keeps a neighbour out: ui/icon becomes ui/icon/, which does not match ui/icons/a.
    const std::string folder = CacheConcat(dir, dir.ends_with('/') ? "" : "/");
    const std::optional<AssetIndex>& index = Current().allAssetInfos;
    // Until the index can list, the answer covers built-in resources alone.
    return index && index->CanList() ? index->NamesStartingWith(folder) : Resources::List(folder);
}

void AssetBundleManager::ValidateAssetInfos() {
    if (std::optional<AssetIndex>& index = Current().allAssetInfos) {
        for (Vbz3AssetInfo& entry : index->Entries())
            entry.validate();
    }
}

void AssetBundleManager::UnloadAssetBundle(std::string_view name) {
    if (std::optional<AssetSources>& sources = Current().mSources)
        sources->UnloadAssetBundle(name);
}

std::string AssetBundleManager::CacheConcat(std::string_view prefix, std::string_view file) {
    return std::string(prefix).append(file);
}

bool AssetBundleManager::CheckASSETS_PREFIX(std::string_view name) {
    // The prefix has 7 characters, so assets/ with nothing after it is refused. Just these two
    // spellings pass; ASSETS/a does not.
    return name.size() > 7 && (name.starts_with("assets/") || name.starts_with("Assets/"));
}

RequestPtr AssetBundleManager::LoadAsync(std::string_view file) {
    Vbz3AssetInfo* entry = GetAssetInfo(file);
    return entry ? Current().mLoader->Load(*entry) : nullptr;
}

RequestPtr AssetBundleManager::LoadAsyncBoost(std::string_view file) {
    RequestPtr request = LoadAsync(file);
    if (request)
        Current().mLoader->Boost(*request);
    return request;
}

bool AssetBundleManager::CacheAsync(std::string_view name) {
    // When MarkCache returns false, no load is started.
    return MarkCache(name, true) && LoadAsync(name);
}

void AssetBundleManager::CacheAllAsync(std::string_view dir) {
    // GetFiles returns its own list, so names registered by the loads cannot disturb the loop. A
    // name that fails does not stop the rest.
    for (const std::string& name : GetFiles(dir))
        CacheAsync(name);
}

bool AssetBundleManager::CheckAsyncRequest(std::string_view uri) {
    // Uses Find rather than GetAssetInfo, so that asking about a request never adds an entry.
    const Vbz3AssetInfo* entry = Current().Find(uri);
    return entry && Current().mLoader->FindRequest(*entry);
}

int AssetBundleManager::requestCount() {
    return Current().mLoader->RequestCount();
}

int AssetBundleManager::OpenBundleCount() {
    return Current().mLoader->OpenBundleCount();
}

void AssetBundleManager::UnloadUnusedAssets() {
    Current().mLoader->PostUnload();
    FWDebugUtil::LogNote("[AssetBundleManager]UnloadUnusedAssets post");
}

bool AssetBundleManager::unloadUnusedAssetsPosted() {
    return Current().mLoader->IsUnloadPosted();
}

} // namespace peldram
