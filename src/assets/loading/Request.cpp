#include "assets/loading/RequestKinds.h"

namespace peldram {
namespace {

// A request that outlives the catalogue has no pool to go to, and ends here.
template <class T>
void PutRequest(T* request) {
    std::unique_ptr<T> owned(request);
    if (RequestCache<T>* pool = RequestCache<T>::TryCurrent())
        pool->cache.Put(std::move(owned));
}

} // namespace

void Request::Release() {
    if (--RefCount > 0)
        return;
    mResult = {};
    mIsDone = false;
    OnDispose();
}

void RequestDone::OnDispose() {
    PutRequest(this);
}

void DataRequest::OnDispose() {
    content = {};
    PutRequest(this);
}

void BundleRequest::OnDispose() {
    PutRequest(this);
}

void BundleRequest::LoadAsset(Handle<Object> obj) {
    assetObj = obj;
    bundleReq = nullptr;
    assetReq = nullptr;
    state = State::None;
}

} // namespace peldram
