// The staged load of one scene: unload, configuration, assets, build. All its state is its own, so a load that is
// stopped leaves nothing behind for the next.
#pragma once

#include "assets/loading/Request.h"
#include "platform/engine/scene/GameObject.h"
#include "ui/scenes/SceneDataTool.h"

#include <deque>
#include <map>

namespace peldram {

class SceneLoadInfo : public std::enable_shared_from_this<SceneLoadInfo> {
public:
    SceneLoadInfo(SceneIndex index, bool blackScreen) : mInfo(std::move(index)), mBlackScreen(blackScreen) {}

    // The caller keeps this object alive for as long as the routine.
    Routine Load();
    // Lets go of the templates and requests. The load is over then, and its progress no longer changes.
    void Clear();
    // Clears, and lifts the black screen if this load has brought it down.
    void Stop();
    bool IsStopped() const { return mStopped; }
    bool IsCleared() const { return mCleared; }

    const std::string& NameId() const { return mInfo.mNameId; }
    float progress() const { return Clamp01(Lerp(mPrevProgress, mNextProgress, mStepProgress)); }

    template <class T>
    Handle<T> GetAsset(const std::string& name) const {
        const auto found = mCacheDict.find(name);
        return found != mCacheDict.end() ? found->second.As<T>() : nullptr;
    }

    // Makes those of the named assets that this load has brought in the scene loader's preloaded objects.
    void CheckAssets(const std::vector<std::string>& preloadAssets) const;

private:
    // A stage that fails is logged, and the load goes on with the next.
    Routine RunStage(Routine stage, float nextProgress);
    Routine Unload();
    Routine LoadConfigCallback();
    Routine LoadAssetCallback();
    Routine BuildSceneCallback();

    void FadeBack();
    void CacheAssets();
    Routine ReleasePreviousScene();
    Routine LoadAssetsAsync();
    void TakeOldestRequest(const std::string& name);
    Handle<GameObject> MakeRoot(std::string name) const;
    void Instantiate(const std::vector<std::string>& names, Handle<GameObject> parent) const;

    const SceneIndex mInfo;
    const bool mBlackScreen;
    bool mScreenIsCovered = false;
    bool mFadeFinished = false;
    bool mHasPreScene = false;
    bool mStopped = false;
    bool mCleared = false;

    float mPrevProgress = 0;
    float mNextProgress = 0;
    float mStepProgress = 0;

    std::vector<std::string> mCachePrefabNames;
    std::map<std::string, Strong<Object>> mCacheDict;
    std::deque<RequestPtr> mRequestQueue;
};

} // namespace peldram
