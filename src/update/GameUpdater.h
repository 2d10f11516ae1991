// The update runner. It shows the progress screen and calls the update script step by step; the script makes all the
// decisions. When the script is done the runner starts the game, and stays in front until the first scene has loaded.
#pragma once

#include "platform/engine/scene/GameObject.h"
#include "platform/package/AssetRequests.h"
#include "platform/toolkit/controls/UISlider.h"
#include "platform/toolkit/text/UILabel.h"
#include "update/UpdateAuxFunc.h"
#include "update/tasks/UpdateTasks.h"

namespace peldram {

class UpdateScript;

struct GxWrapBundleInfo {
    std::string uri;
    std::shared_ptr<AssetBundle> bundle;
    std::shared_ptr<AssetRequest> request;
};

class GameUpdater final : public Component {
public:
    PELDRAM_TYPE

    // What there is before a runner object, and after it.
    struct Shared : Service<Shared> {
        explicit Shared(std::function<void()> start) : startGame(std::move(start)) {}

        const std::function<void()> startGame;
        std::optional<std::string> scriptFile;
        std::optional<std::string> extraScript;
        // The preloaded bundle, until a runner is made from it.
        std::optional<GxWrapBundleInfo> updateBundleInfo;
        int updaterLoadCount = 0;
        NetworkProxy network;
    };

    GameUpdater();
    ~GameUpdater() override;

    static void PreloadUpdateBundle();
    // Makes the runner from the preloaded bundle. From the second time on it first unloads the game.
    static void Init();
    static void DialogButtonClick(std::string_view functionName);
    // 1 when the system language is Chinese, else 2.
    static int IsCN();

    // Gives it a fresh script state.
    void DoInit();

    // The script's progress, from 0 to 1. It has the first half of the bar, and the game's loading the second.
    void SetProgress(float percent);
    void SetPrompt(std::string_view text);
    void SetVersionText(std::string_view text);

    static constinit inline Handle<GameUpdater> mInstance;

    UpdateTasks tasks;

    // A template may leave any of them out.
    Handle<UILabel> m_VersionLabel;
    Handle<UILabel> m_ProgressText;
    Handle<UILabel> m_PromptTitle;
    Handle<UIProgressBar> m_ProgressBar;
    Handle<GameObject> m_LOGO_zh;
    Handle<GameObject> m_LOGO_us;

private:
    static Routine DoUpdaterRoutine();
    static Handle<GameUpdater> LoadUpdateAssets();

    void OnCreated() override;
    void OnDestroyed() override;
    bool OnMessage(std::string_view name, const std::optional<std::string>& data) override;

    void sendVoidOpRetryUpdate();
    void sendVoidOpSwitch2Game();
    void OnDestroyLua();
    void StopStepLoop();

    Routine doUpdate();
    Routine AwaitTask();
    Routine Waiting2Retry();
    Routine Waiting2Game();
    Routine Waiting2Glue();
    Routine AdvanceBar(float distance);

    bool IsOverdue() const;

    float Bar() const;
    void SetBar(float value);
    void OnProgressChange();

    std::unique_ptr<UpdateScript> m_luaState;
    std::shared_ptr<AssetBundle> mBundleUpdater;
    RoutineId mStepLoop{};
    // In real time, as the limits of each download are.
    std::chrono::steady_clock::time_point mDeadline;
};

// Tells the update script of clicks on its object's collider.
class ButtonCallLua final : public Component, public PointerReceiver {
public:
    PELDRAM_TYPE

    std::string luaFunction;

private:
    void OnClick() override { GameUpdater::DialogButtonClick(luaFunction); }
};

void RegisterUpdateTypes();

} // namespace peldram
