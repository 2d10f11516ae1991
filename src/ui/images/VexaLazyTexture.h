// An image that names its texture by asset path and gets it from the texture pool when it is first needed. It draws
// nothing until the texture is there, and loads it again should the pool have dropped it.
#pragma once

#include "assets/pools/AssetPool.h"
#include "platform/toolkit/images/UITexture.h"

namespace peldram {

class VexaLazyTexture final : public UITextureBase {
public:
    PELDRAM_TYPE

    enum class State { Dirty, Async, Done };

    const std::string& FileUri() const { return mUri; }
    // Nothing is loaded before the next update or query.
    void SetFileUri(std::string uri);

    State GetState() const { return mState; }
    Handle<Texture> GetTexture() override;

    // Loads over the next frames instead of at once.
    bool mAsync = false;
    // Leaves out a texel on every side, and counts the rows of the UV rectangle from the top.
    bool mSamplingOffset = false;

private:
    void OnInit() override;
    void OnUpdate() override;
    ImageSource CutSource(const Texture& texture) const override;

    void VerifyTexture();
    // False while the entry is still loading.
    bool PollAsyncLoad();
    void MarkRepaint();

    std::string mUri;
    State mState = State::Dirty;
    AssetPool::CachePtr mCache;
    // A query may come in the middle of a fill, so the arrival that it notices is left to the next update.
    bool mLazyMarkRepaint = false;
};

} // namespace peldram
