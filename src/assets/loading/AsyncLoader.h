// The main thread's side of the asynchronous loads: at most one request per entry, a bounded amount of work per frame,
// the wait for an object's dependencies, and the sweep of unused assets in a frame in which nothing is loading.
#pragma once

#include "assets/loading/RequestKinds.h"

#include <unordered_map>

namespace peldram {

class AssetBundleManager;

class AsyncLoader {
public:
    explicit AsyncLoader(AssetBundleManager& catalogue) : mCatalogue(catalogue) {}

    RequestPtr Load(Vbz3AssetInfo& entry);
    // Reads a bundle request's object now, unless it has been read already.
    void Boost(Request& request);
    Request* FindRequest(const Vbz3AssetInfo& entry) const;
    int RequestCount() const { return static_cast<int>(activeRequests.size()); }
    int OpenBundleCount() const;

    void PostUnload() { postUnloadUnusedAssets = true; }
    bool IsUnloadPosted() const { return postUnloadUnusedAssets; }
    bool IsUnloadRunning() const { return mUnloadRunning; }

    // The two halves of a frame's work: finish what the workers have read, then advance everything else.
    void DoUpdateMain();
    void DoUpdateRequests();

    // Every request in flight finishes with nothing, and its entry stays as it was.
    void AbandonRequests();
    // The same, and the threads start afresh.
    void ResetResource();

    ReadQueue& Reads() { return mReads; }

private:
    template <class T>
    T& GetRequest(const Vbz3AssetInfo& entry);
    RequestPtr NewRequestDone(const Vbz3AssetInfo& entry, const LoadedAsset& result);
    RequestPtr DoLoadAsync(Vbz3AssetInfo& entry);
    RequestPtr LoadPackageAsync(Vbz3AssetInfo& entry);
    RequestPtr PostDataRequest(Vbz3AssetInfo& entry);
    RequestPtr PostBundleRequest(Vbz3AssetInfo& entry, BundleRequest::State state);

    static void SetResult(Request& request, const LoadedAsset& result);
    // These two may end the request's life.
    void Finish(const Vbz3AssetInfo& entry, const LoadedAsset& result);
    void CommitAndFinish(BundleRequest& request, std::string_view errorFormat);

    bool UpdateUnload();
    void UpdateBundleRequest();
    // True when the request could take its next step straight away.
    bool Advance(BundleRequest& request);
    bool StartLoading(BundleRequest& request);
    void LoadRequestSync(BundleRequest& request, std::string_view opName);

    void PostProcessBundleRequest(BundleRequest& request);
    bool AddAssetRefRequest(BundleRequest& request);
    void UpdateAssetRefRequest();

    AssetBundleManager& mCatalogue;
    RequestCache<RequestDone> mDoneCache;
    RequestCache<DataRequest> mDataCache;
    RequestCache<BundleRequest> mBundleCache;

    // This holds every request in flight; the two lists and the read queue only point at them.
    std::unordered_map<const Vbz3AssetInfo*, RequestPtr> activeRequests;
    std::vector<BundleRequest*> bundleRequests;
    std::vector<BundleRequest*> assetRefRequests;
    ReadQueue mReads;

    bool postUnloadUnusedAssets = false;
    bool mUnloadRunning = false;
};

} // namespace peldram
