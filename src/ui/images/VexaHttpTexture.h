// An image that shows a PNG or JPEG file of the device, such as a snapshot that the scripts have saved. Despite its
// name it downloads nothing: given an address that begins with "http", it stays blank.
#pragma once

#include "core/Service.h"
#include "platform/toolkit/images/UITexture.h"

namespace peldram {

class VexaHttpTexture final : public UITextureBase {
public:
    PELDRAM_TYPE

    // A widget whose file does not exist stays in Async; one whose file cannot be read is Faild.
    enum class State { Dirty, Async, Done, Faild };

    // The widgets that have a new path, each once.
    struct Queue : Service<Queue> {
        std::vector<Handle<VexaHttpTexture>> mCachedQueueList;
    };

    // Reads the files of all queued widgets. The first of them to be updated does this.
    static void StartDealHTTP();

    const std::string& HttpUri() const { return mUri; }
    void SetHttpUri(std::string uri);
    // Queues a Faild widget again.
    void Retry();

    State GetState() const { return mState; }
    Handle<Texture> GetTexture() override { return mHTTPTexture; }

private:
    void OnUpdate() override;
    void OnDestroyed() override;
    void ReleasePicture();

    void PushHTTPData();
    void HTTPRequestUrl();
    void MarkRepaint() { MarkAsChanged(); }

    std::string mUri;
    State mState = State::Dirty;
    Strong<Texture> mHTTPTexture;
};

} // namespace peldram
