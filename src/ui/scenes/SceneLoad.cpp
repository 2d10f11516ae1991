#include "ui/scenes/SceneLoad.h"

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleWorker.h"
#include "assets/packages/PkgFunctions.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/settings/GameGlobal.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/CoroutineTool.h"
#include "script/LuaToAddonMgr.h"
#include "ui/audio/AudioSourceMgr.h"
#include "ui/frames/R2UI2DParent.h"
#include "ui/scenes/SceneLoadInfo.h"

#include <algorithm>

namespace peldram {
namespace {

constexpr int kUnlimitedFrameRate = -1;

// Loads stay synchronous until a span of frames brings only a few new ones, or time is up.
constexpr int kForceSyncFrames = 5;
constexpr int kBusyLoadCount = 6;
constexpr int kLongestForceSyncMs = 5000;

void RestoreFrameRate() {
    Application::Current().targetFrameRate = GameGlobal::Current().mSaveFPS;
}

} // namespace

void Scene1::Add(Handle<GameObject> go) {
    if (std::ranges::find(mObjs, go) == mObjs.end())
        mObjs.push_back(go);
}

void Scene1::EndScene() {
    ReSet();
    for (const Handle<GameObject>& object : std::exchange(mObjs, {})) {
        if (object)
            object->Destroy();
    }
}

void Scene1::ReSet() {
    try {
        AudioSourceMgr::Clear();
    } catch (const std::exception& e) {
        FWDebugUtil::Exception(e);
    }
}

void SceneLoad::Load(const std::string& nameId, bool blackFill) {
    SceneLoad& self = Current();
    // Stopping ends a fade, whose callback may start yet another load.
    while (self.mLoadInfo)
        self.Stop();
    self.m_fLastProgress = 0;

    std::optional<SceneIndex> index = SceneDataTool::LoadCFG(nameId);
    if (!index)
        return;
    const auto load = std::make_shared<SceneLoadInfo>(std::move(*index), blackFill);
    self.mLoadInfo = load;
    Component& owner = *Application::Current().mainComponent;
    const RoutineId routine = CoroutineToolX::X_StartBoostCoroutine(owner, "SceneLoadWrap", LoadSafeWrap(load));
    if (load->IsStopped())
        owner.StopRoutine(routine);
    else
        self.mCoroutine = routine;
}

void SceneLoad::Stop() {
    const std::shared_ptr<SceneLoadInfo> load = std::exchange(mLoadInfo, nullptr);
    Application::Current().mainComponent->StopRoutine(mCoroutine);
    AssetBundleManager::Current().sceneLoading = false;
    AssetBundleManager::Current().forceSync = false;
    AssetBundleWorker::EnableWork2(false);
    RestoreFrameRate();
    load->Stop();
}

bool SceneLoad::IsLoading() {
    return AssetBundleManager::Current().sceneLoading;
}

// Worked out only when asked for, so a load that nobody watched still reads the 0 that Load set. Its stages end before
// "SCENE_LOAD_FINISHED", and from then on the value is the last one read.
float SceneLoad::progress() {
    SceneLoad& self = Current();
    if (self.mLoadInfo && !self.mLoadInfo->IsCleared())
        self.m_fLastProgress = self.mLoadInfo->progress();
    return self.m_fLastProgress;
}

bool SceneLoad::IsAssetUnsafe() {
    return AssetBundleManager::IsAssetUnsafe();
}

Routine SceneLoad::LoadSafeWrap(std::shared_ptr<SceneLoadInfo> load) {
    const Application::LoadUnderWay underWay;
    const std::int32_t startTick = Time::TickCount();
    AssetBundleManager::Current().sceneLoading = true;
    Application::Current().targetFrameRate = kUnlimitedFrameRate;
    Application::Current().backgroundLoadingPriority = LoadingPriority::High;
    AssetBundleWorker::EnableWork2(true);
    co_await CoroutineTool::SafeCoroutine("SceneLoadInfo", load->Load());

    // A load that a script has stopped from inside runs on to its next wait, so it has to look after calling one.
    if (load->IsStopped())
        co_return;
    AssetBundleWorker::EnableWork2(false);
    load->Clear();
    LuaToAddonMgr::CollectGarbage();
    AssetBundleManager::UnloadUnusedAssets();
    co_await WaitForUnloadUnusedAssets();

    AssetBundleManager::ValidateAssetInfos();
    FWDebugUtil::LogNote("SceneLoad {0} done : time={1}ms, vbz3 handle={2}, dep ab={3}", load->NameId(),
                         WrappingSub(Time::TickCount(), startTick), PkgFunctions::Get().countOfFileOpened(),
                         AssetBundleManager::OpenBundleCount());
    AssetBundleManager::Current().sceneLoading = false;
    R2UI2DParent::CallOnEvent("SCENE_LOAD_FINISHED", {load->NameId()});
    if (load->IsStopped())
        co_return;

    co_await KeepLoadsSynchronous();
    RestoreFrameRate();
    Current().mLoadInfo.reset();
}

// A new scene asks for a burst of pictures; this way they are all there when it is first seen.
Routine SceneLoad::KeepLoadsSynchronous() {
    AssetBundleManager& catalogue = AssetBundleManager::Current();
    const std::int32_t startTick = Time::TickCount();
    catalogue.forceSync = true;
    do {
        catalogue.forceSyncCount = 0;
        for (int frame = 0; frame < kForceSyncFrames; ++frame)
            co_await WaitForEndOfFrame();
    } while (catalogue.forceSyncCount >= kBusyLoadCount &&
             WrappingSub(Time::TickCount(), startTick) < kLongestForceSyncMs);
    catalogue.forceSync = false;
    FWDebugUtil::LogNote("[SceneLoad] done force sync");
}

Routine SceneLoad::UnloadRoutine() {
    EndPresentScene();
    co_await WaitForEndOfFrame();
}

void SceneLoad::EndPresentScene() {
    if (std::optional<Scene1> scene = std::exchange(Current().mScene0, std::nullopt))
        scene->EndScene();
}

void SceneLoad::Preload(const std::string& file) {
    std::vector<std::string>& files = Current().mPreloadAssets;
    if (std::ranges::find(files, file) == files.end())
        files.push_back(file);
}

void SceneLoad::PreloadClear() {
    for (const auto& [name, asset] : std::exchange(Current().mCachePreloadAssets, {}))
        FWDebugUtil::LogNote("preload not hit : {0}", name);
}

Handle<Object> SceneLoad::TakePreloaded(const std::string& file) {
    const auto preloaded = Current().mCachePreloadAssets.extract(file);
    return preloaded && preloaded.mapped() ? Handle<Object>(preloaded.mapped()) : AssetBundleManager::Load(file);
}

} // namespace peldram
