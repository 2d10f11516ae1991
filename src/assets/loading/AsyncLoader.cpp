/*
 * Takes a load from request to result, a step at a time per frame. Load answers at once for a
 * settled entry, shares a request in flight, or posts a new one. Plain files and textures go to
 * the read queue and are committed in DoUpdateMain; other loads pass through their states in
 * bundleRequests, then may wait in assetRefRequests for the assets that the object names. Finish
 * takes a request out of activeRequests, which keeps it alive, so a pointer in the lists must go
 * before Finish is called.
 */
#include "assets/loading/AsyncLoader.h"

#include "assets/AssetBundleManager.h"
#include "assets/loading/LoadTimer.h"
#include "assets/references/MaterialRef.h"
#include "assets/references/PrefabRef.h"
#include "core/Log.h"
#include "core/settings/GameGlobal.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Scene.h"
#include "platform/package/AssetBundle.h"
#include "platform/package/Resources.h"

#include <algorithm>
#include <list>

namespace peldram {
namespace {

using State = BundleRequest::State;

constexpr std::string_view kUpdateError = "AssetBundleManager.UpdateRequests error : {0}";

// True until the application has started, whether or not a load is in flight.
bool anyLoading() {
    return !GameGlobal::Current().IsAppStarted;
}

// Start-up goes as fast as it can; afterwards the frame rate comes first.
int Budget(int onceStarted) {
    return anyLoading() ? 100 : onceStarted;
}

// Until start-up is over the answer is High whatever the count; after that 19 pending give
// BelowNormal, 20 to 29 Normal, and 30 or more High.
LoadingPriority PriorityFor(std::size_t pending) {
    if (anyLoading() || pending >= 30)
        return LoadingPriority::High;
    return pending >= 20 ? LoadingPriority::Normal : LoadingPriority::BelowNormal;
}

std::string_view LabelOfWait(State state) {
    if (state == State::ResourcesWait)
        return "BundleRequest.State.ResourcesWait";
    return state == State::BundleWait ? "BundleRequest.State.BundleWait" : "BundleRequest.State.AssetWait";
}

std::shared_ptr<AssetBundleCreateRequest> LoadAssetBundleInPkgAsync(const AssetSources& sources,
                                                                    const Vbz3AssetInfo& entry) {
    return AssetBundle::LoadFromFileAsync(sources.PackageOf(entry).fileUri, sources.StoredPosition(entry).value());
}

std::vector<std::string> DependencyNames(Vbz3AssetInfo& entry, Handle<Object> obj) {
    if (!obj)
        return {};
    entry.VerifyLoadType(obj);
    if (const auto material = obj.As<MaterialRef>(); material && entry.assetType == LoadType::MaterialRef)
        return material->DependencyNames(entry.name);
    if (const auto prefab = PrefabRef::Of(obj); prefab && entry.assetType == LoadType::PrefabRef)
        return prefab->DependencyNames();
    return {};
}

// Whether `waiter` is `target` or waits for it, however indirectly.
bool WaitsFor(const Request& waiter, const Request& target) {
    // A breadth-first walk over the dependencies, by index because the vector grows meanwhile. A
    // request joins it only once, so shared dependencies are not walked twice. If A waits for B
    // and B's object names A, WaitsFor(A, B) reaches B through A's dependencies, and B must not
    // wait for A.
    std::vector<const Request*> reached{&waiter};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        if (reached[i] == &target)
            return true;
        if (const auto* request = dynamic_cast<const BundleRequest*>(reached[i])) {
            for (const RequestPtr& next : request->dependencies) {
                if (std::find(reached.begin(), reached.end(), next.get()) == reached.end())
                    reached.push_back(next.get());
            }
        }
    }
    return false;
}

} // namespace

template <class T>
T& AsyncLoader::GetRequest(const Vbz3AssetInfo& entry) {
    // release() gives up the cache's ownership, so the caller must put the request in a
    // RequestPtr.
    T& request = *RequestCache<T>::Current().cache.Get().release();
    request.mName = entry.name;
    return request;
}

RequestPtr AsyncLoader::Load(Vbz3AssetInfo& entry) {
    LoadedAsset obj;
    return AssetBundleManager::CheckVbz3AssetInfo(entry, obj) ? NewRequestDone(entry, obj) : DoLoadAsync(entry);
}

RequestPtr AsyncLoader::DoLoadAsync(Vbz3AssetInfo& entry) {
    // Callers of one entry share its request; a second one would displace the first in
    // activeRequests, which has one place per entry.
    if (Request* active = FindRequest(entry))
        return RequestPtr(*active);

    if (mCatalogue.forceSync)
        ++mCatalogue.forceSyncCount;
    if (mUnloadRunning)
        FWDebugUtil::LogNote("Inner UnloadUnusedAssets LoadAsync {0}", entry.name);
    mCatalogue.CountLoad();
    if (entry.sourceType == SourceType::Package)
        return LoadPackageAsync(entry);
    return PostBundleRequest(entry,
                             entry.sourceType == SourceType::Resources ? State::ResourcesWait : State::AssetFileWait);
}

RequestPtr AsyncLoader::LoadPackageAsync(Vbz3AssetInfo& entry) {
    if (entry.fileType == FileType::Raw || entry.fileType == FileType::Texture2D)
        return PostDataRequest(entry);
    if (entry.fileType == FileType::AssetBundle && mCatalogue.mSources->StoredPosition(entry))
        return PostBundleRequest(entry, State::BundleWait);
    return NewRequestDone(entry, {});
}

// The request is done on return and never enters activeRequests, so it does not delay the sweep.
RequestPtr AsyncLoader::NewRequestDone(const Vbz3AssetInfo& entry, const LoadedAsset& result) {
    RequestPtr request(GetRequest<RequestDone>(entry));
    SetResult(*request, result);
    return request;
}

RequestPtr AsyncLoader::PostDataRequest(Vbz3AssetInfo& entry) {
    DataRequest& request = GetRequest<DataRequest>(entry);
    // Filled in and held by activeRequests before Post, since a worker may start on it straight
    // away. The reference below stays good because unordered_map does not move its elements.
    request.assetInfo = &entry;
    request.sources = &*mCatalogue.mSources;
    const RequestPtr& active = activeRequests[&entry] = RequestPtr(request);
    mReads.Post(request);
    return active;
}

RequestPtr AsyncLoader::PostBundleRequest(Vbz3AssetInfo& entry, State state) {
    BundleRequest& request = GetRequest<BundleRequest>(entry);
    request.assetInfo = &entry;
    request.state = state;
    const RequestPtr& active = activeRequests[&entry] = RequestPtr(request);
    bundleRequests.push_back(&request);
    return active;
}

// Only a request still in bundleRequests is read; a file read, or a request already waiting for
// its dependencies, is left alone. The request may not be done afterwards, because dependencies
// can still hold it up.
void AsyncLoader::Boost(Request& request) {
    const auto listed = std::find(bundleRequests.begin(), bundleRequests.end(), &request);
    if (listed == bundleRequests.end())
        return;
    BundleRequest& bundleRequest = **listed;
    LoadRequestSync(bundleRequest, "LoadAsyncBoost: LoadSync");
    std::erase(bundleRequests, &bundleRequest);
    PostProcessBundleRequest(bundleRequest);
}

Request* AsyncLoader::FindRequest(const Vbz3AssetInfo& entry) const {
    const auto found = activeRequests.find(&entry);
    return found == activeRequests.end() ? nullptr : found->second.get();
}

int AsyncLoader::OpenBundleCount() const {
    const auto hasBundle = [](const BundleRequest* request) { return request->bundleReq != nullptr; };
    return static_cast<int>(std::count_if(bundleRequests.begin(), bundleRequests.end(), hasBundle));
}

void AsyncLoader::SetResult(Request& request, const LoadedAsset& result) {
    request.mResult = result.WithTextAsRaw();
    request.mIsDone = true;
}

// The entry must have a request in activeRequests: otherwise extract gives an empty node, on which
// mapped() may not be called. The local RequestPtr keeps the request alive to the end of the
// function, even if nobody else holds it.
void AsyncLoader::Finish(const Vbz3AssetInfo& entry, const LoadedAsset& result) {
    const RequestPtr request = std::move(activeRequests.extract(&entry).mapped());
    SetResult(*request, result);
    if (auto* bundleRequest = dynamic_cast<BundleRequest*>(request.get())) {
        bundleRequest->LoadAsset(nullptr);
        bundleRequest->dependencies.clear();
        bundleRequest->backEdges.clear();
    }
}

// The queue and the lists are emptied first, since they only point at requests that Finish may
// end. Finish removes its entry from the map, so begin() is taken afresh each time. Commit is not
// called, so no entry is marked failed here.
void AsyncLoader::AbandonRequests() {
    mReads.DropAll();
    bundleRequests.clear();
    assetRefRequests.clear();
    while (!activeRequests.empty())
        Finish(*activeRequests.begin()->first, {});
}

void AsyncLoader::ResetResource() {
    mReads.StopThread();
    AbandonRequests();
    mReads.StartThread();
}

void AsyncLoader::DoUpdateMain() {
    for (int budget = Budget(2); budget > 0; --budget) {
        // Under the stepped clock a frame may take as long as it likes, and waiting makes the run repeatable.
        auto* request = static_cast<DataRequest*>(Time::IsStepped() ? mReads.TakeOldest() : mReads.TakeFinished());
        if (!request)
            return;
        Vbz3AssetInfo& entry = *request->assetInfo;
        LoadedAsset result;
        // An error is logged and leaves the result empty, but the request is finished all the
        // same, so whoever waits for it can go on.
        try {
            const Vbz3ReqFoo timer("OnMain", entry.name);
            result = entry.Commit(AssetBundleManager::DecodePackageFile(entry, std::move(request->content)));
        } catch (const std::exception& e) {
            FWDebugUtil::Exception(e);
        }
        Finish(entry, result);
    }
}

void AsyncLoader::DoUpdateRequests() {
    if (UpdateUnload())
        return;
    // Bundles go first, so a request whose dependencies are already done can be read and committed
    // in the same frame, budget permitting.
    UpdateBundleRequest();
    UpdateAssetRefRequest();
    mCatalogue.mValueCache.UpdateValueCache();
}

// True while the sweep runs, when no request may advance.
bool AsyncLoader::UpdateUnload() {
    if (postUnloadUnusedAssets && !mUnloadRunning && activeRequests.empty()) {
        mCatalogue.mValueCache.ClearCacheValue();
        Scene::ReleaseUnusedAssets();
        mUnloadRunning = true;
        FWDebugUtil::LogNote("Resources.UnloadUnusedAssets, wait");
    }
    // Tested in the same call, so a sweep that ends at once holds up no frame. Both flags clear
    // together: a PostUnload made while it runs starts no second sweep.
    if (mUnloadRunning && !Scene::IsReleasePending()) {
        mUnloadRunning = postUnloadUnusedAssets = false;
        FWDebugUtil::LogNote("Resources.UnloadUnusedAssets, done");
    }
    return mUnloadRunning;
}

void AsyncLoader::UpdateBundleRequest() {
    // A step that returns true repeats the same request, a request that has to wait is passed
    // over, and a finished one is erased, so that the next slides into its place. Each of these
    // uses up one step of the budget.
    std::size_t index = 0;
    std::size_t count = bundleRequests.size();
    for (int steps = Budget(10); steps > 0 && index < count; --steps) {
        BundleRequest& request = *bundleRequests[index];
        try {
            if (Advance(request))
                continue;
        } catch (const std::exception& e) {
            FWDebugUtil::LogError(kUpdateError, e.what());
            // Taken off the list before Finish, which may end its life. Commit is not reached, so
            // the entry is not marked failed here.
            count -= std::erase(bundleRequests, &request);
            Finish(*request.assetInfo, {});
            continue;
        }
        if (request.state != State::None) {
            Application::Current().backgroundLoadingPriority = PriorityFor(bundleRequests.size());
            ++index;
            continue;
        }
        mCatalogue.CountLoad();
        // Erased before the post-processing, which may end the request and, through Load, append
        // to this vector.
        bundleRequests.erase(bundleRequests.begin() + static_cast<std::ptrdiff_t>(index));
        count = bundleRequests.size();
        PostProcessBundleRequest(request);
    }
}

bool AsyncLoader::Advance(BundleRequest& request) {
    // Reading a template loads the assets that it names.
    const Vbz3AssetInfo::Resolving resolving(*request.assetInfo);
    switch (request.state) {
    case State::ResourcesWait:
    case State::BundleWait:
    case State::AssetFileWait:
        return StartLoading(request);
    case State::BundleCreate:
        if (!request.bundleReq->isDone())
            return false;
        if (const std::shared_ptr<AssetBundle> bundle = request.bundleReq->assetBundle()) {
            const Vbz3ReqFoo timer("BundleRequest.State.BundleCreate", request.name());
            request.assetReq = bundle->LoadAllAssetsAsync();
            request.state = State::BundleLoad;
            return request.assetReq->isDone();
        }
        // A bundle that did not open counts as read without an object, and Commit then marks the
        // entry failed.
        request.LoadAsset(nullptr);
        return false;
    case State::ResourcesLoad:
    case State::BundleLoad:
    case State::AssetFileLoad:
        if (request.assetReq->isDone())
            request.LoadAsset(request.assetReq->asset());
        return false;
    case State::None:
        break;
    }
    return false;
}

bool AsyncLoader::StartLoading(BundleRequest& request) {
    const Vbz3AssetInfo& entry = *request.assetInfo;
    if (mCatalogue.forceSync) {
        // The timer only borrows its label; this temporary string lasts until the call returns.
        LoadRequestSync(request, Format("[Boost sync]{0}", LabelOfWait(request.state)));
        return false;
    }

    const Vbz3ReqFoo timer(LabelOfWait(request.state), entry.name);
    if (request.state == State::ResourcesWait) {
        request.assetReq = Resources::LoadAsync(entry.name);
        request.state = State::ResourcesLoad;
        return request.assetReq->isDone();
    }
    const AssetSources& sources = *mCatalogue.mSources;
    if (request.state == State::BundleWait) {
        request.bundleReq = LoadAssetBundleInPkgAsync(sources, entry);
        request.state = State::BundleCreate;
        return request.bundleReq->isDone();
    }
    const AssetBundleInfo& source = sources.BundleOf(entry);
    request.assetReq = source.bundle->LoadAssetAsync(source.assetNames[entry.fileData]);
    request.state = State::AssetFileLoad;
    return request.assetReq->isDone();
}

void AsyncLoader::LoadRequestSync(BundleRequest& request, std::string_view opName) {
    const Vbz3ReqFoo timer(opName, request.name());
    request.LoadAsset(mCatalogue.LoadSync(*request.assetInfo).object);
}

void AsyncLoader::PostProcessBundleRequest(BundleRequest& request) {
    try {
        if (AddAssetRefRequest(request))
            return;
    } catch (const std::exception& e) {
        FWDebugUtil::LogError(kUpdateError, e.what());
        return Finish(*request.assetInfo, {});
    }
    CommitAndFinish(request, kUpdateError);
}

void AsyncLoader::CommitAndFinish(BundleRequest& request, std::string_view errorFormat) {
    LoadedAsset result;
    try {
        // While the object is completed, entries that it could not wait for load as nothing, which
        // keeps a circle from starting over. A list is used because a Resolving can be neither
        // copied nor moved.
        std::list<Vbz3AssetInfo::Resolving> missing;
        for (Vbz3AssetInfo* waiter : request.backEdges)
            missing.emplace_back(*waiter);
        result = request.assetInfo->Commit(request.assetObj);
    } catch (const std::exception& e) {
        FWDebugUtil::LogError(errorFormat, e.what());
    }
    Finish(*request.assetInfo, result);
}

bool AsyncLoader::AddAssetRefRequest(BundleRequest& request) {
    for (const std::string& name : DependencyNames(*request.assetInfo, request.assetObj)) {
        Vbz3AssetInfo& entry = *AssetBundleManager::GetAssetInfo(name);
        RequestPtr dependency = Load(entry);
        // Waiting for a dependency that itself waits for this request would never end, so its
        // entry is only remembered as a back edge.
        if (WaitsFor(*dependency, request))
            request.backEdges.push_back(&entry);
        else
            request.dependencies.push_back(std::move(dependency));
    }
    if (request.dependencies.empty())
        return false;
    // Entered last, so an error while the dependencies are being loaded leaves no pointer in the
    // list.
    assetRefRequests.push_back(&request);
    return true;
}

void AsyncLoader::UpdateAssetRefRequest() {
    const auto isDone = [](const RequestPtr& dependency) { return dependency->isDone(); };
    int finished = 0;
    for (std::size_t i = 0; i < assetRefRequests.size();) {
        BundleRequest& request = *assetRefRequests[i];
        if (!std::all_of(request.dependencies.begin(), request.dependencies.end(), isDone)) {
            ++i;
            continue;
        }
        assetRefRequests.erase(assetRefRequests.begin() + static_cast<std::ptrdiff_t>(i));
        CommitAndFinish(request, "PrefabRef error : {0}");
        // The limit follows the number still waiting. Once started, with 30 ready, the fifth
        // leaves 25, which is above 20, and the pass ends at five; with 22, the second leaves 20,
        // the limit drops to two and the pass ends there. Requests that are not ready cost
        // nothing.
        if (++finished >= Budget(assetRefRequests.size() > 20 ? 5 : 2))
            return;
    }
}

} // namespace peldram
