/*
 * Carries the application from the creation of its main component to quitting. Creation publishes
 * the instance, on which the load routine is later started, and the start call picks a path from
 * gamePlay: load at once, update first, or neither. The load routine calls the two static
 * initialisers and at its end sets IsAppStarted, which lets the fixed steps begin to collect
 * garbage.
 */
#include "app/GameApp.h"

#include "app/GameAppLoad.h"
#include "core/Log.h"
#include "core/settings/GameGlobal.h"
#include "platform/activity/Analytics.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/objects/Fields.h"
#include "platform/package/Resources.h"
#include "services/console/LowMemoryManager.h"
#include "services/console/TcpClient.h"
#include "services/plugins/GoogleAdMobMgr.h"
#include "services/plugins/GoogleFirebaseMgr.h"
#include "services/plugins/GoogleGDPRMgr.h"
#include "services/plugins/iap.h"
#include "ui/effects/CameraFade.h"
#include "ui/frames/R2UI2DParent.h"
#include "update/GameAppVers.h"

namespace peldram {

const Type& GameApp::StaticType() {
    static const Type type = Describe<GameApp, Component>("GameApp").Build();
    return type;
}

// Null until OnCreated has set the instance.
Handle<GameObject> GameApp::GetGameObject() {
    return mInstance ? &mInstance->gameObject() : nullptr;
}

std::int32_t GameApp::GetTickCount() {
    return Time::TickCount();
}

void GameApp::PreQualityDoInit() {
    Application& application = Application::Current();
    application.vSyncCount = 1;
    application.targetFrameRate = GameGlobal::Current().FPS;
    application.runInBackground = true;
    application.sleepTimeout = Application::kNeverSleep;
}

void GameApp::PreIAPDoInit() {
    iap::Init();
    GoogleGDPRMgr::Init();
    GoogleFirebaseMgr::Init();
    GoogleAdMobMgr::Init();
}

std::int32_t GameApp::GetFPS() {
    return Application::Current().targetFrameRate;
}

// Changes the running rate and mSaveFPS together. GameGlobal's FPS stays as it is, so LoadFPS can
// go back to it.
void GameApp::SetFPS(std::int32_t fps) {
    Application::Current().targetFrameRate = fps;
    GameGlobal::Current().mSaveFPS = fps;
}

void GameApp::LoadFPS() {
    SetFPS(GameGlobal::Current().FPS);
}

void GameApp::OnCreated() {
    // Comes first because GetGameObject and GameAppLoad reach this component through it.
    mInstance = this;
    Application::Current().mainComponent = this;
    LoadFPS();
    Application::Current().backgroundLoadingPriority = LoadingPriority::High;
    kFadePrefab = Resources::Load("CameraFade").As<GameObject>();
    CameraFade::fadeTemplate = kFadePrefab;
    LowMemoryManager::Load(gameObject());
    TcpClient::Load(gameObject());
    FWDebugUtil::LogNote("GameApp Awake");
    if (gamePlay == GameChoose::Updater)
        GameAppVers::PreloadUpdateBundle();
}

void GameApp::OnStarted() {
    // A Develop start whose configuration does not load matches neither branch, and so starts
    // nothing, just like Browse.
    if (gamePlay == GameChoose::Develop && GameAppVers::LoadConfig())
        GameAppLoad::StartLoad();
    else if (gamePlay == GameChoose::Updater)
        GameAppVers::StartUpdate();
}

void GameApp::OnFrame() {
    // The event is sent again in each frame for as long as one of these keys is held.
    if (Input::IsKeyHeld(Key::Home) || Input::IsKeyHeld(Key::Escape) || Input::IsKeyHeld(Key::Menu))
        R2UI2DParent::CallOnEvent("PELDRAM_GAMEQUIT");
}

void GameApp::OnFixedStep() {
    constexpr std::uint32_t kStepsPerCollection = 30;
    // The test ends at IsAppStarted while the game is loading, so those steps are not counted.
    // Afterwards steps 1 to 29 return here, and the 30th resets the counter and collects.
    if (!GameGlobal::Current().IsAppStarted || ++gFixedTickCnt < kStepsPerCollection)
        return;
    gFixedTickCnt = 0;
    R2UI2DParent::gc();
}

void GameApp::OnQuit() {
    GameGlobal::Current().IsAppExit = true;
    Analytics::Dispose();
}

} // namespace peldram
