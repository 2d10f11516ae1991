/*
 * Drives the update script on the progress screen and then hands over to the game. OnCreated sets
 * the deadline and makes the script state; sendVoidOpRetryUpdate loads the script and starts
 * doUpdate, which alternates a script step with waiting for the task in `tasks`. The script's exit
 * code leads to the game, to another try or to a logged error. Both follow-ups come back as
 * messages from routines of their own, and Waiting2Glue destroys the object once the scene has
 * loaded.
 */
#include "update/GameUpdater.h"

#include "core/BuildSettings.h"
#include "core/Numbers.h"
#include "core/settings/GameGlobal.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/objects/Fields.h"
#include "platform/engine/objects/StaticObjects.h"
#include "platform/engine/routines/CoroutineTool.h"
#include "platform/package/AssetBundle.h"
#include "ui/scenes/SceneLoad.h"
#include "update/UpdateScript.h"
#include "update/UpdaterDebug.h"

namespace peldram {
namespace {

// The exit codes that the script can give. Another number is only logged, and the runner stays on
// screen.
constexpr int kExitToGame = 0;
constexpr int kExitRetry = 1;

constexpr int kUsualTimeLimit = 900;
constexpr std::chrono::milliseconds kPollInterval{200};

// The script's share of the bar.
constexpr float kHalf = 0.5f;

void Show(Handle<UILabel> label, std::string_view text) {
    if (label)
        label->SetText(text);
}

} // namespace

const Type& GameUpdater::StaticType() {
    static const Type type = Describe<GameUpdater, Component>("GameUpdater")
                                 .With("m_VersionLabel", &GameUpdater::m_VersionLabel)
                                 .With("m_ProgressText", &GameUpdater::m_ProgressText)
                                 .With("m_PromptTitle", &GameUpdater::m_PromptTitle)
                                 .With("m_ProgressBar", &GameUpdater::m_ProgressBar)
                                 .With("m_LOGO_zh", &GameUpdater::m_LOGO_zh)
                                 .With("m_LOGO_us", &GameUpdater::m_LOGO_us)
                                 .Build();
    return type;
}

const Type& ButtonCallLua::StaticType() {
    static const Type type =
        Describe<ButtonCallLua, Component>("ButtonCallLua").With("luaFunction", &ButtonCallLua::luaFunction).Build();
    return type;
}

void RegisterUpdateTypes() {
    TypeRegistry::Add<GameUpdater, ButtonCallLua>();
    StaticProperties::Add("GameUpdater", {HandleProperty("mInstance", GameUpdater::mInstance)});
}

GameUpdater::GameUpdater() = default;
GameUpdater::~GameUpdater() = default;

void GameUpdater::DialogButtonClick(std::string_view functionName) {
    // Clicks can still arrive when the script state is gone, as after OnDestroyLua; they are
    // dropped.
    if (mInstance && mInstance->m_luaState)
        mInstance->m_luaState->onDialogButtonClick(functionName);
}

int GameUpdater::IsCN() {
    return SystemInfo::IsChinese() ? 1 : 2;
}

void GameUpdater::OnCreated() {
    mInstance = this;
    const int seconds = ParseNumber<int>(BuildSettings::Text("update_time_limit")).value_or(kUsualTimeLimit);
    // Set once for each runner, so retries share it: if a first try takes 600 of 900 seconds, the
    // next has about 300 left.
    mDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    if (m_ProgressBar)
        m_ProgressBar->onChange.Add(this, [this] { OnProgressChange(); });
    // DoLoadUpdate needs the script state made here, so it must exist before the first
    // sendVoidOpRetryUpdate.
    DoInit();
}

void GameUpdater::DoInit() {
    Application::Current().sleepTimeout = Application::kNeverSleep;
    // Ends the old loop and state first. Otherwise a running loop would carry on into the new
    // state, and the new one would be built while the old one still lived.
    OnDestroyLua();
    m_luaState = std::make_unique<UpdateScript>(*this);
}

void GameUpdater::OnDestroyed() {
    OnDestroyLua();
    if (mBundleUpdater)
        std::exchange(mBundleUpdater, nullptr)->Unload(true);
}

void GameUpdater::OnDestroyLua() {
    // The step loop uses m_luaState without testing it, so it has to stop before the state is
    // freed.
    StopStepLoop();
    m_luaState.reset();
}

void GameUpdater::StopStepLoop() {
    StopRoutine(std::exchange(mStepLoop, {}));
    tasks.DisposeCopyHelper();
}

bool GameUpdater::OnMessage(std::string_view name, const std::optional<std::string>&) {
    if (name == "sendVoidOpRetryUpdate")
        sendVoidOpRetryUpdate();
    else if (name == "sendVoidOpSwitch2Game")
        sendVoidOpSwitch2Game();
    else
        return false;
    return true;
}

void GameUpdater::sendVoidOpRetryUpdate() {
    UpdaterDebug::DbgNote("[GameUpdater] sendVoidOpRetryUpdate");
    // A retry may come while a loop is still there; two loops would run steps on the same script
    // state and tasks.
    StopStepLoop();
    SetVersionText("");
    if (m_LOGO_zh)
        m_LOGO_zh->SetActive(SystemInfo::IsChinese());
    if (m_LOGO_us)
        m_LOGO_us->SetActive(!SystemInfo::IsChinese());
    if (m_luaState && m_luaState->DoLoadUpdate(Shared::Current().scriptFile, Shared::Current().extraScript))
        mStepLoop = CoroutineToolX::X_StartBoostCoroutine(*this, "CoroutineGameUpdater", doUpdate());
}

Routine GameUpdater::doUpdate() {
    co_await NextFrame();
    tasks.MakeCopyHelper();
    bool isSound = true;
    // False from a step or from onDownloadFinished ends the loop, and Exit is then not asked.
    // Unless the deadline has passed, neither the game nor a retry follows.
    while (isSound && m_luaState->HasStep()) {
        isSound = m_luaState->RunStep();
        if (isSound) {
            co_await AwaitTask();
            // AwaitTask also returns when time is up, with the task perhaps still running, so the
            // script must not be told that it finished.
            if (IsOverdue())
                break;
            isSound = m_luaState->onDownloadFinished(tasks.Current());
        }
    }
    tasks.DisposeCopyHelper();
    // A server can be slow enough to pass every limit of a single download and still keep the game from starting.
    if (IsOverdue()) {
        UpdaterDebug::DbgNote("[GameUpdater] the update takes too long; the game starts on what it has");
        // A separate routine, since sendVoidOpSwitch2Game stops the step loop and would otherwise
        // stop the routine it was called from. The same holds for Waiting2Retry.
        StartRoutine(Waiting2Game());
        co_return;
    }

    const std::optional<int> exit = isSound ? m_luaState->Exit() : std::nullopt;
    if (exit == kExitToGame)
        StartRoutine(Waiting2Game());
    else if (exit == kExitRetry)
        StartRoutine(Waiting2Retry());
    else if (exit)
        UpdaterDebug::DbgLogErr("[GameUpdater] got update error, {0}", *exit);
}

Routine GameUpdater::AwaitTask() {
    co_await CoroutineTool::waitForFixedUpdate;
    // A step that started no task skips this loop and costs only the wait above.
    while (tasks.Current() && tasks.Current()->IsRunning() && !IsOverdue()) {
        // A headless run's frames take no time, so waiting for the network through them would keep a core busy.
        if (Time::IsStepped())
            tasks.AwaitDownload(kPollInterval);
        co_await CoroutineTool::waitForSeconds_0_2;
        // The task is asked for again after the wait, as it may have changed. A dynamic_cast of
        // null gives null, so no task means no report.
        if (const auto* const copy = dynamic_cast<StreamCopyHelper*>(tasks.Current()))
            m_luaState->onProgress(copy->countOfFinished());
        else if (dynamic_cast<DialogTask*>(tasks.Current()))
            m_luaState->onDialogUpdate();
    }
}

Routine GameUpdater::Waiting2Retry() {
    co_await CoroutineTool::waitForSeconds_0_5;
    gameObject().SendMessage("sendVoidOpRetryUpdate");
}

Routine GameUpdater::Waiting2Game() {
    // From 0.25 the bar takes three steps to 0.55, and SetBar then brings it back to exactly half.
    // Past half, or with no bar at all, the distance is negative and there are no steps.
    co_await AdvanceBar(kHalf - Bar());
    SetBar(kHalf);
    co_await NextFrame();
    gameObject().SendMessage("sendVoidOpSwitch2Game");
}

void GameUpdater::sendVoidOpSwitch2Game() {
    OnDestroyLua();
    // The game is already running, so the runner has only to go away.
    if (GameGlobal::Current().IsAppStarted)
        return gameObject().Destroy();
    SetBar(kHalf);
    // Begun before startGame, so that it is already watching when loading starts. Its first loop
    // would not end if it missed the whole load.
    CoroutineToolX::X_StartBoostCoroutine(*this, "Waiting2Glue", Waiting2Glue());
    Shared::Current().startGame();
}

Routine GameUpdater::Waiting2Glue() {
    // Loading may not have begun yet. Without this loop the second one could end at once and take
    // the progress screen away too early.
    while (!SceneLoad::IsLoading())
        co_await NextFrame();
    while (SceneLoad::IsLoading()) {
        co_await AdvanceBar(Clamp01(1 - Bar() - SceneLoad::progress() * kHalf));
        co_await NextFrame();
    }
    co_await CoroutineTool::waitForSeconds_0_15;
    gameObject().Destroy();
}

// In tenths, so it may go a little further than asked.
Routine GameUpdater::AdvanceBar(float distance) {
    const float start = Bar();
    // A distance of 0.25 gives CeilToInt(2.5), so 3 steps and 0.3 in all. Each step counts from
    // `start`, so a value set by others in between is overwritten.
    const int steps = CeilToInt(distance * 10);
    for (int n = 1; n <= steps; ++n) {
        co_await CoroutineTool::waitForSeconds_0_05;
        SetBar(start + static_cast<float>(n) * 0.1f);
    }
}

void GameUpdater::SetProgress(float percent) {
    // Despite the name, this is a fraction: 0.6 puts the bar at 0.3.
    SetBar(percent * kHalf);
}

void GameUpdater::SetPrompt(std::string_view text) {
    Show(m_PromptTitle, text);
}

void GameUpdater::SetVersionText(std::string_view text) {
    Show(m_VersionLabel, text);
}

bool GameUpdater::IsOverdue() const {
    return std::chrono::steady_clock::now() > mDeadline;
}

float GameUpdater::Bar() const {
    // Without a bar it counts as full, so the routines that fill it have no distance to cover.
    return m_ProgressBar ? m_ProgressBar->Value() : 1;
}

void GameUpdater::SetBar(float value) {
    if (m_ProgressBar)
        m_ProgressBar->SetValue(value);
}

void GameUpdater::OnProgressChange() {
    Show(m_ProgressText, Format("{0:F0}%", Bar() * 100));
}

} // namespace peldram
