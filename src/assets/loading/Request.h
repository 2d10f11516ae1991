// The handle of an asynchronous load. Its holders poll isDone and then read the result; a load that fails finishes with
// nothing. Requests are counted and pooled, and RequestPtr does the counting.
#pragma once

#include "assets/LoadedAsset.h"

#include <string>
#include <utility>

namespace peldram {

class Request {
public:
    Request() = default;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    virtual ~Request() = default;

    // The name of the catalogue entry.
    const std::string& name() const { return mName; }
    bool isDone() const { return mIsDone; }
    // Loads are not ranked, and do not say how far they are.
    int priority() const { return 0; }
    float progress() const { return 0; }

    // The result is one of these two. A text asset counts as a file.
    Handle<Object> asset() const { return mResult.object; }
    const RawAssetPtr& data() const { return mResult.raw; }

private:
    friend class AsyncLoader;
    friend class RequestPtr;

    void AddRef() { ++RefCount; }
    void Release();
    // Goes back to its pool.
    virtual void OnDispose() = 0;

    std::string mName;
    LoadedAsset mResult;
    int RefCount = 0;
    bool mIsDone = false;
};

// One hold on a request. Dropping the last hold does not cancel the load.
class RequestPtr {
public:
    RequestPtr(std::nullptr_t = nullptr) {}
    explicit RequestPtr(Request& request) : mRequest(&request) { request.AddRef(); }
    RequestPtr(const RequestPtr& other) : mRequest(other.mRequest) {
        if (mRequest)
            mRequest->AddRef();
    }
    RequestPtr(RequestPtr&& other) noexcept : mRequest(std::exchange(other.mRequest, nullptr)) {}
    RequestPtr& operator=(RequestPtr other) noexcept {
        std::swap(mRequest, other.mRequest);
        return *this;
    }
    ~RequestPtr() { Release(); }

    void Release() {
        if (Request* request = std::exchange(mRequest, nullptr))
            request->Release();
    }

    Request* get() const { return mRequest; }
    Request* operator->() const { return mRequest; }
    Request& operator*() const { return *mRequest; }
    explicit operator bool() const { return mRequest != nullptr; }
    bool operator==(const RequestPtr&) const = default;

private:
    Request* mRequest = nullptr;
};

} // namespace peldram
