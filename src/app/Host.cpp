/*
 * Builds the running game from the chosen options and takes it down again. Services holds the
 * long-lived parts as members, so their order of declaration is the order of start-up. The Host
 * constructor then joins parts that do not know each other through hooks and callbacks, registers
 * the types, and last of all creates the GameApp object that starts the game. After that, RunFrame
 * drives everything through the engine.
 */
#include "app/Host.h"

#include "api/objects/LuaToGameObject.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/GameAppLoad.h"
#include "app/HostLibraries.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleUri.h"
#include "assets/AssetTypes.h"
#include "assets/GameResident.h"
#include "assets/ToolkitLoads.h"
#include "assets/packages/Vbz3Reader.h"
#include "core/Format.h"
#include "core/settings/GameGlobal.h"
#include "platform/activity/Activity.h"
#include "platform/activity/Analytics.h"
#include "platform/desktop/Desktop.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/objects/StaticObjects.h"
#include "platform/package/PackageStore.h"
#include "platform/package/Resources.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/text/Font.h"
#include "platform/tween/Tweens.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/rules/BlocksFooter.h"
#include "puzzle/words/WordGlobal.h"
#include "script/LuaToVariables.h"
#include "services/DeviceServices.h"
#include "services/ServicesTypes.h"
#include "tables/TableServices.h"
#include "tables/TablesTypes.h"
#include "ui/UITypes.h"
#include "ui/audio/AudioSourceMgr.h"
#include "ui/frames/GlueScreen.h"
#include "ui/frames/R2UI2DParent.h"
#include "ui/images/VexaHttpTexture.h"
#include "ui/images/VexaShaderMgr.h"
#include "ui/scenes/SceneLoad.h"
#include "ui/touch/TouchInputProvider.h"
#include "update/GameAppVers.h"
#include "update/GameUpdater.h"
#include "update/UpdaterDebug.h"

namespace peldram {
namespace {

BuildSettings::Values Overridden(BuildSettings::Values settings, const BuildSettings::Values& overrides) {
    for (const auto& [name, value] : overrides) {
        // An override may only change a setting that the archive already has, so a misspelt name
        // stops the start instead of being ignored.
        if (!settings.contains(name))
            throw UsageError(Format("there is no build setting \"{0}\"; see content/build-settings.conf", name));
        settings[name] = value;
    }
    return settings;
}

EngineOptions MakeEngineOptions(const HostOptions& options, const ApplicationArchive& archive) {
    EngineOptions engine{.dataPath = archive.Path(),
                         .persistentDataPath = options.dataFolder,
                         .clock = options.headless ? ClockKind::Stepped : ClockKind::Real,
                         .seed = options.seed};
    // Width decides for both sides, so the two have to be set together. At 0 the engine keeps its
    // own default size.
    if (options.width > 0) {
        engine.screenWidth = options.width;
        engine.screenHeight = options.height;
    }
    return engine;
}

std::string SystemLocale(const HostOptions& options) {
    // Reads the current build settings, so it may be called only once BuildSettings exists. A
    // language set there wins. Without one, a headless run gets an empty locale, which keeps the
    // machine's own language out of its results.
    const std::string& language = BuildSettings::Text("language");
    return language.empty() && !options.headless ? SystemInfo::UserLocale() : language;
}

} // namespace

// Made from top to bottom and ended from bottom to top, so each may use those above it. By the time they end, the
// threads have been joined and every scene object and asset is gone.
struct Host::Services {
    explicit Services(const HostOptions& hostOptions) : options(hostOptions) {}

    // A copy, because later members are built from it and the caller's options may be gone by
    // then.
    const HostOptions options;
    const ApplicationArchive archive{options.appFolder + "/base.apk"};
    // Has to stand after the archive, which supplies the settings, and before systemInfo, whose
    // SystemLocale call reads them. An unknown override throws here, before the engine or the
    // desktop is made.
    BuildSettings buildSettings{Overridden(archive.Settings(), options.settings)};
    Engine engine{MakeEngineOptions(options, archive)};
    Desktop desktop{{options.headless, options.width, options.height}};
    SystemInfo systemInfo{SystemLocale(options)};
    Analytics analytics{options.dataFolder + "/device/analytics.jsonl"};
    Activity activity{options.dataFolder + "/device"};
    Tweens tweens;
    Toolkit toolkit;
    PackageStore packages;
    Resources resources{archive};

    AssetBundleUri uri;
    Vbz3Reader packageReader;
    // Takes its folder from uri, so it cannot move above it.
    StoredSettings storedSettings{uri.m_dir_cfg};
    GameGlobal global;
    DeviceServices deviceServices;
    AssetBundleManager catalogue;
    GameResident resident;
    GameAppVers versions;
    UpdaterDebug updaterDebug;
    // Is handed the start of the load routine as a function, by which an update can go over to the
    // game.
    GameUpdater::Shared updater{GameAppLoad::StartLoad};
    BlocksFooter grids;
    WordGlobal words;

    LuaToAddonMgr scripts{HostLibraries()};
    TableServices tables;
    TouchInputProvider::Registry touchHandlers;
    VexaHttpTexture::Queue fileTextures;

    R2UI2DParent frames{qz_gameware::GetCurTime};
    GlueScreen::Settings glue;
    SceneLoad scenes;
};

Host::Host(const HostOptions& options) : mServices(std::make_unique<Services>(options)) {
    // The platform code does not know the asset code, so it is given functions to call instead.
    // They are set before the GameApp object exists, because its OnCreated already loads the
    // CameraFade prefab through Resources.
    Resources::SetAssetFinder([](const std::string& name) { return AssetBundleManager::Load(name); });
    Toolkit::Hooks().loadDefaultFont = [] { return Resources::Load("fonts/Quicksand-Bold").As<Font>(); };
    Toolkit::Hooks().loadFallbackFont = [] { return Resources::Load("fonts/fallback").As<Font>(); };
    Toolkit::Hooks().loadShader = [](std::string_view name) { return VexaShaderMgr::Load(name); };
    ConnectToCatalogue(Toolkit::Hooks());
    // Later changes of the volume settings reach the audio through these two callbacks.
    mServices->global.onMusicChanged = AudioSourceMgr::UpdateMusicVolume;
    mServices->global.onSoundChanged = AudioSourceMgr::UpdateSoundVolume;
    mServices->frames.onPortraitFit = [](int width, int height) {
        // Overwrites the first entry with the fitted size and leaves the others alone. The list
        // must not be empty, as front() needs an element.
        BlocksFooter::Current().vaildInitFooters.front() = {width, height};
    };
    // Passes script events on to the frames by name alone.
    ScriptEvents::Current().receiver = [](std::string_view name) { R2UI2DParent::CallOnEvent(name); };
    RegisterPackageTypes();
    RegisterToolkitTypes();
    RegisterAssetsTypes();
    RegisterScriptTypes();
    RegisterUITypes();
    RegisterUpdateTypes();
    RegisterPuzzleTypes();
    RegisterApiTypes();
    RegisterTablesTypes();
    RegisterServicesTypes();
    TypeRegistry::Add<GameApp>();
    StaticProperties::Add("GameApp", {HandleProperty("mInstance", GameApp::mInstance)});
    GameGlobal::DescribeStatics();
    // Comes last, since the new component relies on the services, hooks and types set up above.
    // The mode is fixed here, as gamePlay is const.
    GameObject::Create("GameApp")->AddComponent<GameApp>(options.mode);
}

Host::~Host() {
    // Both calls need the services alive: mServices is a member, so it is destroyed only after
    // this body has run. Quitting comes before the objects go, so that components still exist when
    // the application quits.
    mServices->engine.Quit();
    mServices->engine.DestroyObjects();
}

void Host::RunFrame() {
    mServices->engine.RunFrame();
}

} // namespace peldram
