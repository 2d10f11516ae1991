#include "ui/images/VexaHttpTexture.h"

#include "core/Files.h"
#include "core/Log.h"
#include "core/Text.h"
#include "platform/engine/graphics/ImageCodec.h"
#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& VexaHttpTexture::StaticType() {
    static const Type type =
        Describe<VexaHttpTexture, UITextureBase>("VexaHttpTexture").With("httpUri", &VexaHttpTexture::mUri).Build();
    return type;
}

void VexaHttpTexture::StartDealHTTP() {
    for (const Handle<VexaHttpTexture> widget : std::exchange(Queue::Current().mCachedQueueList, {})) {
        if (widget)
            widget->HTTPRequestUrl();
    }
}

void VexaHttpTexture::SetHttpUri(std::string uri) {
    if (uri == mUri)
        return;
    mUri = std::move(uri);
    ReleasePicture();
    MarkRepaint();
    if (mUri.empty())
        mState = State::Done;
    else
        PushHTTPData();
}

void VexaHttpTexture::Retry() {
    if (mState == State::Faild)
        PushHTTPData();
}

void VexaHttpTexture::OnUpdate() {
    if (mState == State::Dirty) {
        // A path that came with the template has not been queued yet.
        PushHTTPData();
        StartDealHTTP();
    }
    if (mState == State::Done)
        UITextureBase::OnUpdate();
}

void VexaHttpTexture::OnDestroyed() {
    ReleasePicture();
    UITextureBase::OnDestroyed();
}

// The texture is this widget's own, made from its file. Left to the sweep of unused assets, which comes with the next
// scene, every picture shown in between would keep its memory: a megabyte for each level cleared.
void VexaHttpTexture::ReleasePicture() {
    if (const Handle<Texture> texture = std::exchange(mHTTPTexture, nullptr))
        texture->Destroy();
}

void VexaHttpTexture::PushHTTPData() {
    mState = State::Dirty;
    std::vector<Handle<VexaHttpTexture>>& queue = Queue::Current().mCachedQueueList;
    std::erase(queue, Handle<VexaHttpTexture>(this));
    queue.emplace_back(this);
}

void VexaHttpTexture::HTTPRequestUrl() {
    mState = mUri.empty() ? State::Done : State::Async;
    if (StartsWithIgnoreCase(mUri, "http") || !FileExists(mUri))
        return;
    try {
        const std::string file = ReadFile(mUri);
        // Reading it again would not help a file that is no picture, so that one counts as done.
        mState = State::Done;
        mHTTPTexture = Texture::Create(ImageCodec::Current().Decode(file));
        MarkRepaint();
    } catch (const std::runtime_error& e) {
        if (mState != State::Done)
            mState = State::Faild;
        FWDebugUtil::LogWarning("VexaHttpTexture: cannot show {0}: {1}", mUri, e.what());
    }
}

} // namespace peldram
