/*
 * Runs start-up as a coroutine that spreads its work over several frames. StartLoad makes the
 * object and hands it to LoadRoutine, which starts the services, then the script host, and then
 * calls the script function appload.Load. That script may set a ticker, which is polled once a
 * frame until it reports the end. Finish then marks the game as started.
 */
#include "app/GameAppLoad.h"

#include "app/GameApp.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleWorker.h"
#include "assets/GameResident.h"
#include "assets/pools/AssetPoolManager.h"
#include "assets/pools/PrefabManager.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/settings/GameGlobal.h"
#include "platform/engine/Application.h"
#include "platform/engine/routines/CoroutineTool.h"
#include "script/LuaToAddonMgr.h"
#include "tables/MBLocalization.h"
#include "tables/loading/MBLoadAssistor.h"
#include "ui/audio/AudioSourceMgr.h"
#include "ui/touch/TouchInputProvider.h"

namespace peldram {
namespace {

// What the scripts left undone is never done: the screen stays as it is, and the player is not told why.
void LogUnfinishedStart(std::string_view why) {
    FWDebugUtil::LogError("The game could not finish starting: {0}", why);
}

} // namespace

void GameAppLoad::StartLoad() {
    // weak_from_this needs an object that a shared_ptr already owns, so make_shared has to come
    // before Load. The routine gets its own copy of the pointer, which keeps the object alive
    // after this function returns.
    const auto load = std::make_shared<GameAppLoad>();
    load->Load();
    CoroutineToolX::X_StartBoostCoroutine(*GameApp::mInstance, "GameAppLoad", LoadRoutine(load));
}

bool GameAppLoad::GameObjectPool_LoadData() {
    TouchInputProvider::Init();
    PrefabManager::Init();
    AssetPoolManager::Init();
    AudioSourceMgr::Init();
    GameResident::LoadToGame();
    return true;
}

// The result counts earlier requests too, so it can be handed to WaitRequest: after two successful
// posts it is 2. A failed post is logged, adds nothing and returns the old count.
int GameAppLoad::PostRequest(const std::string& name) {
    if (RequestPtr request = AssetBundleManager::LoadAsync(name))
        mRequestInfos.push_back({std::move(request)});
    else
        FWDebugUtil::LogError("[GameAppLoad] PostRequest, failed LoadAsync, {0}", name);
    return static_cast<int>(mRequestInfos.size());
}

bool GameAppLoad::WaitRequest(int waitCount) {
    // Stops at the first request that is not done. If A is pending and B, posted later, is done,
    // neither is collected until A is.
    while (mRequestIndex < std::ssize(mRequestInfos) && mRequestInfos[mRequestIndex].request->isDone()) {
        RequestInfo& info = mRequestInfos[mRequestIndex++];
        // The asset has to be taken over before the request that delivers it is released.
        info.assetGo = info.request->asset();
        info.request.Release();
    }
    return mRequestIndex >= waitCount;
}

std::int32_t GameAppLoad::ElapsedTicks() const {
    // The tick count is a 32-bit number that may wrap round, and the wrapping difference stays
    // right: from 2147483600 to -2147483596 it gives 100.
    return WrappingSub(GameApp::GetTickCount(), mInitTick);
}

Routine GameAppLoad::LoadRoutine(std::shared_ptr<GameAppLoad> self) {
    // Lives in the coroutine's frame, so it lasts through each wait until the routine ends or is
    // destroyed.
    const Application::LoadUnderWay underWay;
    self->mInitTick = GameApp::GetTickCount();
    co_await NextFrame();

    GameApp::PreIAPDoInit();
    GameApp::PreQualityDoInit();
    AssetBundleManager::Init();
    AssetBundleWorker::Init();
    FWDebugUtil::LogNote("[GameAppLoad] basic init done");
    co_await NextFrame();

    LuaToAddonMgr::Init(*GameApp::GetGameObject());
    MBLocalization::Init();
    MBLoadAssistor::Init();
    co_await NextFrame();

    // When it fails, the module host has said why.
    if (!(LuaToAddonMgr::CallCheck("appload", "Load") && LuaToAddonMgr::CallFunction(HostValues())) && !self->mTicker)
        LogUnfinishedStart("appload.Load failed, and set no ticker");
    co_await NextFrame();

    AssetBundleWorker::EnableWork2(true);
    // The ticker is asked before the wait, so one that is done at once costs no further frame.
    while (!self->CallTicker())
        co_await NextFrame();
    self->Finish();
}

// Without a ticker, or with one that fails, there is nothing to wait for.
bool GameAppLoad::CallTicker() const {
    try {
        return mTicker.Call();
    } catch (const LuaScriptException& e) {
        FWDebugUtil::LogError("[GameAppLoad] error {0}", e.what());
        // The whole message is in the log already; the second report takes its first line. Without
        // a line break, find gives npos and substr keeps all of it.
        const std::string_view error = e.what();
        LogUnfinishedStart("the start-up ticker stopped on a script error: " +
                           std::string(error.substr(0, error.find('\n'))));
        // Ends the wait as a finished ticker would, so Finish still runs and marks the game as
        // started.
        return true;
    }
}

void GameAppLoad::Finish() {
    // Clears only the weak pointer: Instance gives null from here on, while the routine still
    // holds the object that ElapsedTicks reads.
    Unload();
    GameGlobal::Current().IsAppStarted = true;
    FWDebugUtil::LogNote("GameAppLoad: total time : {0}ms", ElapsedTicks());
}

} // namespace peldram
