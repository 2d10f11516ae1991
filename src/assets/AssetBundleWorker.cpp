/*
 * Drives the asset loader from the frame loop. Creating the component starts the reading threads
 * and a routine that, once a frame, finishes their results and then advances the requests;
 * destroying it stops the threads. The static calls forward to the loader held by the current
 * AssetBundleManager, which therefore has to exist first.
 */
#include "assets/AssetBundleWorker.h"

#include "assets/AssetBundleManager.h"
#include "assets/loading/AsyncLoader.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/objects/Fields.h"
#include "platform/engine/objects/StaticObjects.h"

namespace peldram {

const Type& AssetBundleWorker::StaticType() {
    static const Type type = Describe<AssetBundleWorker, Component>("Tarvo.AssetBundleWorker").Build();
    return type;
}

AsyncLoader& AssetBundleWorker::Loader() {
    return *AssetBundleManager::Current().mLoader;
}

void AssetBundleWorker::Init() {
    if (!mInstance)
        mInstance = Application::CreateManager<AssetBundleWorker>("AssetBundleWorker");
}

void AssetBundleWorker::OnCreated() {
    Loader().Reads().StartThread();
    StartRoutine(WorkUpdateProc());
}

void AssetBundleWorker::OnDestroyed() {
    // The manager may already be gone by now, and Loader() would then have nothing to dereference,
    // hence TryCurrent.
    if (AssetBundleManager::TryCurrent())
        Loader().Reads().StopThread();
}

Routine AssetBundleWorker::WorkUpdateProc() {
    while (true) {
        // The wait is what gives the main thread back; a turn without it would never end.
        co_await NextFrame();
        Loader().DoUpdateMain();
        Loader().DoUpdateRequests();
    }
}

void AssetBundleWorker::EnableWork2(bool enabled) {
    Loader().Reads().EnableWork2(enabled);
}

void AssetBundleWorker::Flush(int c) {
    // With c = 5 and two files queued, the third WorkOne returns false and ends the loop. With c =
    // 0 nothing is read, but results are still finished.
    while (c > 0 && Loader().Reads().WorkOne())
        --c;
    Loader().DoUpdateMain();
}

void AssetBundleWorker::Reset() {
    if (mInstance)
        Loader().ResetResource();
}

Routine WaitForUnloadUnusedAssets() {
    constexpr std::int32_t kPatience = 5000;
    if (!AssetBundleManager::unloadUnusedAssetsPosted())
        co_return;
    FWDebugUtil::LogNote("[CoroutineTool]Waiting for UnloadUnusedAssets");
    std::int32_t tick = Time::TickCount();
    do {
        co_await WaitForEndOfFrame();
        // WrappingSub keeps the distance right when the counter overflows: from 2147483000 to
        // -2147483296 it is 1000. Running out of patience only logs and restarts the clock; the
        // wait goes on.
        if (WrappingSub(Time::TickCount(), tick) > kPatience) {
            tick = Time::TickCount();
            FWDebugUtil::LogNote("[CoroutineTool]Waiting for UnloadUnusedAssets is taking long, active requests : {0}",
                                 AssetBundleManager::requestCount());
        }
    } while (AssetBundleManager::unloadUnusedAssetsPosted());
}

void AssetBundleWorker::DescribeStatics() {
    StaticProperties::Add("Tarvo.AssetBundleWorker", {HandleProperty("mInstance", mInstance)});
}

} // namespace peldram
