/*
 * Takes a path through Dirty, Async and Done: an update or a query calls VerifyTexture until the
 * pool's entry has settled, and mCache keeps that entry. A failed load or an empty path also ends
 * in Done, so Done does not promise a picture. Whichever call notices the arrival sets
 * mLazyMarkRepaint, and an update turns that into a repaint.
 */
#include "ui/images/VexaLazyTexture.h"

#include "assets/pools/AssetPoolManager.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/Toolkit.h"

namespace peldram {

const Type& VexaLazyTexture::StaticType() {
    static const Type type = Describe<VexaLazyTexture, UITextureBase>("VexaLazyTexture")
                                 .With("fileUri", &VexaLazyTexture::mUri)
                                 .With("async", &VexaLazyTexture::mAsync)
                                 .With("samplingOffset", &VexaLazyTexture::mSamplingOffset)
                                 .Build();
    return type;
}

void VexaLazyTexture::SetFileUri(std::string uri) {
    if (uri == mUri)
        return;
    mUri = std::move(uri);
    mState = State::Dirty;
}

Handle<Texture> VexaLazyTexture::GetTexture() {
    if (mState != State::Done)
        VerifyTexture();
    else if (mCache)
        mCache->Load();
    return mCache ? mCache->asset().As<Texture>() : nullptr;
}

// The pool may have dropped the texture while the widget was off, and reloading it must not stall the frame.
void VexaLazyTexture::OnInit() {
    if (mAsync && mState == State::Done)
        mState = State::Async;
}

void VexaLazyTexture::OnUpdate() {
    if (mState != State::Done)
        VerifyTexture();
    if (mLazyMarkRepaint)
        MarkRepaint();
    UITextureBase::OnUpdate();
}

ImageSource VexaLazyTexture::CutSource(const Texture& texture) const {
    ImageSource source = UITextureBase::CutSource(texture);
    if (mSamplingOffset && texture.Width() > 0 && texture.Height() > 0) {
        const Vector2 texel = 1.f / Vector2(texture.Width(), texture.Height());
        // Swapping y and w while turning them over keeps the smaller value first: for a 100 by 50
        // texture, (0, 0.5, 1, 1) becomes (0, 0, 1, 0.5), and the texel of (0.01, 0.02) makes it
        // (0.01, 0.02, 0.99, 0.48).
        for (Vector4* uv : {&source.outerUv, &source.innerUv})
            *uv = Vector4(uv->x, 1 - uv->w, uv->z, 1 - uv->y) + Vector4(texel, -texel);
    }
    return source;
}

// An asynchronous load is requested from the pool only in Dirty; calls made in Async just poll the
// entry at hand.
void VexaLazyTexture::VerifyTexture() {
    AssetPool* pool = AssetPoolManager::mTexturesPool();
    if (mUri.empty())
        mCache = nullptr;
    else if (pool && !mAsync)
        mCache = pool->Load(mUri);
    else if (pool && mState == State::Dirty)
        mCache = pool->LoadAsync(mUri);

    mState = !mAsync || PollAsyncLoad() ? State::Done : State::Async;
    if (mState != State::Done)
        return;
    mLazyMarkRepaint = true;
    // An empty path asks for no picture, so the lack of one is not reported.
    if (pool && !mUri.empty() && (!mCache || mCache->isFail()))
        Toolkit::ReportMissingPicture(mUri, "among the assets", *this);
}

// An entry that holds nothing and is not loading, as after a drop, is started again here. No entry
// at all means that there is nothing to wait for.
bool VexaLazyTexture::PollAsyncLoad() {
    if (mCache && mCache->isNone()) {
        mCache->LoadAsync();
        return false;
    }
    return !mCache || !mCache->isAsync();
}

void VexaLazyTexture::MarkRepaint() {
    mLazyMarkRepaint = false;
    MarkAsChanged();
}

} // namespace peldram
