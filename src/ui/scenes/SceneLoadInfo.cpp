/*
 * Runs a scene load as one routine that awaits its stages in order: the old scene goes, the
 * template names are collected, the assets come in and the instances are made. The names in
 * mCachePrefabNames drive the asset stage, whose results land in mCacheDict, and the build stage
 * looks its templates up there. The stages write the progress fields as they go, so a loading
 * screen can read them between frames.
 */
#include "ui/scenes/SceneLoadInfo.h"

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleWorker.h"
#include "assets/pools/AssetPoolManager.h"
#include "assets/pools/PrefabManager.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/TinyPerf.h"
#include "core/settings/GameGlobal.h"
#include "platform/engine/Time.h"
#include "ui/effects/CameraFade.h"
#include "ui/frames/R2UI2DParent.h"
#include "ui/scenes/SceneLoad.h"

namespace peldram {
namespace {

// So that a loading screen keeps moving: milliseconds of work in a frame, and requests posted ahead.
constexpr int tickLimit = 50;
constexpr std::size_t kMostRequestsAhead = 40;

} // namespace

Routine SceneLoadInfo::Load() {
    if (mBlackScreen) {
        mScreenIsCovered = true;
        // The callback holds a weak reference, so it neither keeps a dropped load alive nor
        // touches one that is gone.
        CameraFade::StartAlphaFade(0, 1, 0.3f, 0, [weak = weak_from_this()] {
            if (const auto self = weak.lock())
                self->mFadeFinished = true;
        });
        co_await WaitForSeconds(0.5f);
    }
    co_await WaitForEndOfFrame();
    co_await WaitForUnloadUnusedAssets();

    mHasPreScene = SceneLoad::HasScene();
    if (mHasPreScene)
        co_await RunStage(Unload(), 0.01f);
    // Reached even when the unload stage has thrown, because RunStage catches that. MakeRoot
    // throws if there is no scene here.
    SceneLoad::Current().mScene0.emplace();
    co_await RunStage(LoadConfigCallback(), 0.03f);
    co_await RunStage(LoadAssetCallback(), 0.9f);
    co_await RunStage(BuildSceneCallback(), 1);

    // The timed wait above does not prove that the fade is over, so the flag decides before the
    // black is lifted.
    while (mScreenIsCovered && !mFadeFinished)
        co_await NextFrame();
    FadeBack();
}

void SceneLoadInfo::Clear() {
    mCleared = true;
    mCacheDict.clear();
    mCachePrefabNames.clear();
    mRequestQueue.clear();
}

void SceneLoadInfo::Stop() {
    mStopped = true;
    Clear();
    FadeBack();
}

// The exchange lets one covering be lifted once, so both Load and Stop may call this. Without a
// black screen it does nothing.
void SceneLoadInfo::FadeBack() {
    if (std::exchange(mScreenIsCovered, false))
        CameraFade::StartAlphaFade(1, 0, 1, 0.2f);
}

// A stage starts at the value where the one before was due to end, even if that one failed early.
// For the asset stage, from 0.03 to 0.9, a step of 0.5 reads as 0.465.
Routine SceneLoadInfo::RunStage(Routine stage, float nextProgress) {
    mPrevProgress = std::exchange(mNextProgress, nextProgress);
    mStepProgress = 0;
    try {
        co_await stage;
    } catch (const std::exception& e) {
        EngineLog::Exception(e);
    }
}

Routine SceneLoadInfo::Unload() {
    // Scripts rely on this event naming the scene that comes, not the one that goes.
    R2UI2DParent::CallOnEvent("SCENE_UNLOAD", {NameId()});
    co_await SceneLoad::UnloadRoutine();
}

// Works on a copy, since the asset stage appends preload names that the build stage must not
// instantiate.
Routine SceneLoadInfo::LoadConfigCallback() {
    mCachePrefabNames = mInfo.GUI;
    mCachePrefabNames.insert(mCachePrefabNames.end(), mInfo.independent.begin(), mInfo.independent.end());
    co_await WaitForEndOfFrame();
}

Routine SceneLoadInfo::LoadAssetCallback() {
    // First, so that what both scenes use is held while the rest is swept.
    CacheAssets();
    if (mHasPreScene)
        co_await ReleasePreviousScene();

    // The exchange empties the shared list, so a name added to it from here on waits for the next
    // load.
    for (std::string& name : std::exchange(SceneLoad::Current().mPreloadAssets, {}))
        mCachePrefabNames.push_back(std::move(name));
    co_await LoadAssetsAsync();
    {
        // The inner block ends the timer's life before the wait below, which would otherwise be
        // inside it.
        const TinyPerf timer("GameGlobal");
        GameGlobal::OnBeginScene();
    }
    mStepProgress = 1;
    co_await WaitForEndOfFrame();
}

// Names that yield nothing are skipped here and requested again later with the rest. Duplicates
// share one entry, so the first count can be the lower one even when nothing is missing.
void SceneLoadInfo::CacheAssets() {
    for (const std::string& name : mCachePrefabNames) {
        if (const Handle<Object> asset = AssetBundleManager::Load(name))
            mCacheDict[name] = asset;
    }
    FWDebugUtil::LogNote("[LoadAssetCallback] cached assets = {0}, all assets = {1}", mCacheDict.size(),
                         mCachePrefabNames.size());
}

// The flag skips just the sweep; the pools are emptied either way.
Routine SceneLoadInfo::ReleasePreviousScene() {
    PrefabManager::Clear();
    AssetPoolManager::Clear();
    co_await WaitForEndOfFrame();
    if (GameGlobal::IsGmGlobalFlag("DisablePreUnloadAssets"))
        co_return;
    AssetBundleManager::UnloadUnusedAssets();
    co_await WaitForUnloadUnusedAssets();
}

// The queue holds the requests for the names from loadIndex up to postIndex, so its front belongs
// to loadIndex. Clear empties both lists, so this loop must not be resumed after it.
Routine SceneLoadInfo::LoadAssetsAsync() {
    const std::size_t total = mCachePrefabNames.size();
    std::int32_t frameStart = Time::TickCount();
    // The wrapping difference survives an overflow of the tick counter: from 2147483640 to
    // -2147483640 is 16 ms.
    const auto hasTime = [&] { return WrappingSub(Time::TickCount(), frameStart) <= tickLimit; };

    for (std::size_t loadIndex = 0, postIndex = 0; loadIndex < total;) {
        while (postIndex < total && postIndex - loadIndex < kMostRequestsAhead) {
            mRequestQueue.push_back(AssetBundleManager::LoadAsyncBoost(mCachePrefabNames[postIndex++]));
            // Tested after the push, so at least one request goes out when none is pending, and
            // front() below has an element.
            if (!hasTime())
                break;
        }
        // A null request counts as finished, so it is taken and logged instead of holding up the
        // queue.
        if (!mRequestQueue.front() || mRequestQueue.front()->isDone()) {
            TakeOldestRequest(mCachePrefabNames[loadIndex++]);
            if (hasTime())
                continue;
        }
        mStepProgress = static_cast<float>(loadIndex) / static_cast<float>(total);
        co_await WaitForEndOfFrame();
        frameStart = Time::TickCount();
    }
}

void SceneLoadInfo::TakeOldestRequest(const std::string& name) {
    const RequestPtr request = std::move(mRequestQueue.front());
    mRequestQueue.pop_front();
    if (request && request->asset())
        mCacheDict[name] = request->asset();
    else
        FWDebugUtil::LogError("SceneLoad {0} : failed load async asset {1} ", mInfo.mScenePath, name);
}

// Must run before Clear, which empties the cache that GetAsset reads. Names that were not loaded
// are left out silently.
void SceneLoadInfo::CheckAssets(const std::vector<std::string>& preloadAssets) const {
    auto& preloaded = SceneLoad::Current().mCachePreloadAssets;
    preloaded.clear();
    for (const std::string& name : preloadAssets) {
        if (const Handle<Object> asset = GetAsset<Object>(name))
            preloaded[name] = asset;
    }
}

// The world root is made first but filled last. It is tested again after the waits, as it may have
// been destroyed in between.
Routine SceneLoadInfo::BuildSceneCallback() {
    const Handle<GameObject> worldRoot = mInfo.independent.empty() ? nullptr : MakeRoot("INDEPENDENT");
    mStepProgress = 0.35f;
    co_await WaitForEndOfFrame();

    if (!mInfo.GUI.empty())
        Instantiate(mInfo.GUI, MakeRoot("GUI"));
    mStepProgress = 0.74f;
    co_await WaitForEndOfFrame();

    if (worldRoot)
        Instantiate(mInfo.independent, GameObject::Create("Independent", worldRoot->transform()));
    mStepProgress = 0.95f;
    co_await WaitForEndOfFrame();

    mStepProgress = 1;
    co_await WaitForEndOfFrame();
}

// The root joins the scene before anything is put under it, so a load stopped halfway leaves no
// root that the scene does not know.
Handle<GameObject> SceneLoadInfo::MakeRoot(std::string name) const {
    Scene1& scene = SceneLoad::Current().mScene0.value();
    const Handle<GameObject> root = GameObject::Create(std::move(name));
    scene.Add(root);
    return root;
}

// A script that stops the load from an instance's OnLoad empties the cache, so no further instance is made.
void SceneLoadInfo::Instantiate(const std::vector<std::string>& names, Handle<GameObject> parent) const {
    for (const std::string& name : names) {
        // A missing template is skipped, and a name listed twice makes two instances.
        if (const Handle<GameObject> objectTemplate = GetAsset<GameObject>(name))
            objectTemplate->Instantiate(parent->transform());
    }
}

} // namespace peldram
