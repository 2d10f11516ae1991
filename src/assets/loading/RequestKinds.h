// The three kinds of request and their pools. Only the loader sees them.
#pragma once

#include "assets/index/AssetSources.h"
#include "assets/loading/ReadQueue.h"
#include "assets/loading/Request.h"
#include "core/Service.h"
#include "core/lists/CacheList.h"

namespace peldram {

class AssetBundleCreateRequest;
class AssetRequest;

// Finished from the start.
class RequestDone final : public Request {
    void OnDispose() override;
};

// A package file, read on a worker thread and decoded on the main one.
class DataRequest final : public Request, public ReadQueue::Job {
public:
    void OnWork() override { content = sources->LoadPackageRaw(*assetInfo); }

    Vbz3AssetInfo* assetInfo = nullptr;
    const AssetSources* sources = nullptr;
    RawData content;

private:
    void OnDispose() override;
};

// An object that the engine loads, step by step.
class BundleRequest final : public Request {
public:
    // Each Wait state starts an operation of the engine, which the states after it poll.
    enum class State : std::uint8_t {
        None,
        ResourcesWait,
        ResourcesLoad,
        BundleWait,
        BundleCreate,
        BundleLoad,
        AssetFileWait,
        AssetFileLoad,
    };

    // Keeps what was read and ends the steps, which closes a bundle that was opened for it.
    void LoadAsset(Handle<Object> obj);

    Vbz3AssetInfo* assetInfo = nullptr;
    State state = State::None;
    std::shared_ptr<AssetBundleCreateRequest> bundleReq;
    std::shared_ptr<AssetRequest> assetReq;
    // Read, but not yet committed.
    Strong<Object> assetObj;

    // The loads that the object waits for.
    std::vector<RequestPtr> dependencies;
    // Dependencies that wait for this one in turn, and so count as missing.
    std::vector<Vbz3AssetInfo*> backEdges;

private:
    void OnDispose() override;
};

template <class T>
class RequestCache : public Service<RequestCache<T>> {
public:
    CacheList<T> cache{20};
};

} // namespace peldram
