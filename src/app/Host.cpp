#include "app/Host.h"

#include "app/GameApp.h"
#include "app/HostLibraries.h"
#include "assets/AssetBundleUri.h"
#include "core/settings/GameGlobal.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "script/LuaToVariables.h"

namespace peldram {
namespace {

EngineOptions MakeEngineOptions(const HostOptions& options) {
    EngineOptions engine{.dataPath = options.appFolder + "/base.apk",
                         .persistentDataPath = options.dataFolder,
                         .clock = options.headless ? ClockKind::Stepped : ClockKind::Real,
                         .seed = options.seed};
    if (options.width > 0) {
        engine.screenWidth = options.width;
        engine.screenHeight = options.height;
    }
    return engine;
}

} // namespace

// Made from top to bottom and ended from bottom to top, so each may use those above it. By the time they end, the
// threads have been joined and every scene object and asset is gone.
struct Host::Services {
    explicit Services(const HostOptions& hostOptions) : options(hostOptions) {}

    const HostOptions options;
    BuildSettings buildSettings{options.settings};
    Engine engine{MakeEngineOptions(options)};
    Tweens tweens;

    AssetBundleUri uri;
    StoredSettings storedSettings{uri.m_dir_cfg};
    GameGlobal global;

    LuaToAddonMgr scripts{HostLibraries()};
};

Host::Host(const HostOptions& options) : mServices(std::make_unique<Services>(options)) {
    RegisterScriptTypes();
    GameObject::Create("GameApp")->AddComponent<GameApp>(options.mode);
}

Host::~Host() {
    mServices->engine.Quit();
    mServices->engine.DestroyObjects();
}

void Host::RunFrame() {
    mServices->engine.RunFrame();
}

} // namespace peldram
