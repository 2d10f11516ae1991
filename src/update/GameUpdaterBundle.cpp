/*
 * Opens the bundle with the runner's template and makes the runner from it. PreloadUpdateBundle
 * leaves the bundle and its load request in Shared; Init starts a routine that waits for the
 * request, creates the runner and sets its first try going. Making a runner takes the bundle out
 * of Shared, so each Init needs a preload before it.
 */
#include "assets/AssetBundleManager.h"
#include "core/Files.h"
#include "core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/routines/CoroutineTool.h"
#include "platform/package/AssetBundle.h"
#include "update/GameAppVers.h"
#include "update/GameUpdater.h"

namespace peldram {
namespace {

constexpr char kRunnerTemplate[] = "GameUpdater.prefab";

// A signature does not cover the file's name, so this may be any container that was ever published. Without a runner
// the game would never start again, nor fetch a better one.
std::shared_ptr<AssetBundle> OpenDownloadedBundle(const std::string& path) {
    const std::shared_ptr<AssetBundle> bundle = FileExists(path) ? AssetBundle::LoadFromFile(path) : nullptr;
    // A file that is missing or did not open gives null without a warning here. One that opened
    // stays only if its template loads as a GameObject.
    if (!bundle || bundle->LoadAsset(kRunnerTemplate).As<GameObject>())
        return bundle;
    EngineLog::LogWarning("{0} is ignored: it has no usable {1}", path, kRunnerTemplate);
    return nullptr;
}

// The packaged copy also serves when the downloaded one is damaged or not signed.
GxWrapBundleInfo LoadUpdateBundle() {
    const std::string name(AssetBundleManager::updateGameBundleName);
    GxWrapBundleInfo info{.uri = AssetBundleUri::Current().m_dir_update + name};
    info.bundle = OpenDownloadedBundle(info.uri);
    if (!info.bundle) {
        // From here the uri names the packaged copy, so the error below reports that path even if
        // a download was tried first.
        info.uri = AssetBundleUri::dataPath() + "!assets/" + name;
        info.bundle = AssetBundle::LoadFromFile(info.uri);
    }
    if (!info.bundle)
        FWDebugUtil::LogError("[GameUpdater]load update bundle failed. {0}", info.uri);
    return info;
}

Handle<GameObject> DoLoadUpdatePrefab(AssetBundle& bundle) {
    GameUpdater::Shared& shared = GameUpdater::Shared::Current();
    // A script in the bundle replaces the one that the configuration package gave; without one,
    // the earlier script stays.
    if (const auto script = bundle.LoadAsset("updateScript").As<TextAsset>())
        shared.scriptFile = script->bytes();
    if (const auto script = bundle.LoadAsset("extraScriptName").As<TextAsset>())
        shared.extraScript = script->bytes();
    return bundle.LoadAsset(kRunnerTemplate).As<GameObject>();
}

} // namespace

void GameUpdater::PreloadUpdateBundle() {
    std::optional<GxWrapBundleInfo>& info = Shared::Current().updateBundleInfo;
    // A repeated preload keeps the bundle that is already open and only starts a new request.
    if (!info)
        info = LoadUpdateBundle();
    if (info->bundle)
        info->request = info->bundle->LoadAllAssetsAsync();
}

void GameUpdater::Init() {
    // Counted before the routine starts, since the routine reads it: at 1 there is no game to
    // unload yet.
    ++Shared::Current().updaterLoadCount;
    Application& application = Application::Current();
    application.sleepTimeout = Application::kNeverSleep;
    // No runner exists yet to carry the routine, so the application's main component does.
    CoroutineToolX::X_StartBoostCoroutine(*application.mainComponent, "UpdaterWrap", DoUpdaterRoutine());
}

Routine GameUpdater::DoUpdaterRoutine() {
    if (Shared::Current().updaterLoadCount >= 2)
        co_await CoroutineTool::SafeCoroutine("GameUpdater.UnloadAll", GameAppVers::UnloadAll());
    const std::optional<GxWrapBundleInfo>& info = Shared::Current().updateBundleInfo;
    // Without a request there is nothing to wait for, and LoadUpdateAssets deals with a missing
    // bundle.
    while (info && info->request && !info->request->isDone())
        co_await NextFrame();
    if (const Handle<GameUpdater> runner = LoadUpdateAssets())
        runner->sendVoidOpRetryUpdate();
}

Handle<GameUpdater> GameUpdater::LoadUpdateAssets() {
    // Taken out of Shared even if making the runner fails. The local copy keeps the bundle open
    // until the runner has its own share.
    const std::optional<GxWrapBundleInfo> info = std::exchange(Shared::Current().updateBundleInfo, std::nullopt);
    const Handle<GameObject> prefab = info && info->bundle ? DoLoadUpdatePrefab(*info->bundle) : nullptr;
    if (!prefab) {
        FWDebugUtil::LogError("[GameUpdateBundle]load update object failed.");
        return nullptr;
    }
    const Handle<GameObject> object = prefab->Instantiate();
    object->SetName("GameUpdater");
    const Handle<GameUpdater> runner = object->GetComponentInChildren<GameUpdater>();
    // The runner holds the bundle that its template came from, and unloads it in OnDestroyed.
    if (runner)
        runner->mBundleUpdater = info->bundle;
    return runner;
}

} // namespace peldram
