#include "app/GameAppLoad.h"

#include "app/GameApp.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleWorker.h"
#include "assets/GameResident.h"
#include "assets/pools/PrefabManager.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/settings/GameGlobal.h"
#include "platform/engine/routines/CoroutineTool.h"

namespace peldram {

void GameAppLoad::StartLoad() {
    const auto load = std::make_shared<GameAppLoad>();
    load->Load();
    CoroutineToolX::X_StartBoostCoroutine(*GameApp::mInstance, "GameAppLoad", LoadRoutine(load));
}

bool GameAppLoad::GameObjectPool_LoadData() {
    PrefabManager::Init();
    GameResident::LoadToGame();
    return true;
}

std::int32_t GameAppLoad::ElapsedTicks() const {
    return WrappingSub(GameApp::GetTickCount(), mInitTick);
}

Routine GameAppLoad::LoadRoutine(std::shared_ptr<GameAppLoad> self) {
    self->mInitTick = GameApp::GetTickCount();
    co_await NextFrame();

    GameApp::PreIAPDoInit();
    GameApp::PreQualityDoInit();
    AssetBundleManager::Init();
    AssetBundleWorker::Init();
    FWDebugUtil::LogNote("[GameAppLoad] basic init done");
    co_await NextFrame();

    // Scripting, localization and the tables.
    co_await NextFrame();

    // The scripts' own start-up.
    co_await NextFrame();

    AssetBundleWorker::EnableWork2(true);
    self->Finish();
}

void GameAppLoad::Finish() {
    Unload();
    GameGlobal::Current().IsAppStarted = true;
    FWDebugUtil::LogNote("GameAppLoad: total time : {0}ms", ElapsedTicks());
}

} // namespace peldram
