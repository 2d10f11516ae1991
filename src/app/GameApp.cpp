#include "app/GameApp.h"

#include "app/GameAppLoad.h"
#include "core/Log.h"
#include "core/settings/GameGlobal.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/objects/Fields.h"
#include "update/GameAppVers.h"

namespace peldram {

const Type& GameApp::StaticType() {
    static const Type type = Describe<GameApp, Component>("GameApp").Build();
    return type;
}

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

void GameApp::PreIAPDoInit() {}

std::int32_t GameApp::GetFPS() {
    return Application::Current().targetFrameRate;
}

void GameApp::SetFPS(std::int32_t fps) {
    Application::Current().targetFrameRate = fps;
    mInstance->mSaveFPS = fps;
}

void GameApp::LoadFPS() {
    SetFPS(GameGlobal::Current().FPS);
}

void GameApp::OnCreated() {
    mInstance = this;
    Application::Current().mainComponent = this;
    LoadFPS();
    Application::Current().backgroundLoadingPriority = LoadingPriority::High;
    FWDebugUtil::LogNote("GameApp Awake");
}

void GameApp::OnStarted() {
    if (gamePlay == GameChoose::Develop && GameAppVers::LoadConfig())
        GameAppLoad::StartLoad();
}

void GameApp::OnQuit() {
    GameGlobal::Current().IsAppExit = true;
}

} // namespace peldram
