// The application object's component. Everything the game does begins here.
#pragma once

#include "app/GameChoose.h"
#include "platform/engine/scene/GameObject.h"

namespace peldram {

class GameApp final : public Component {
public:
    PELDRAM_TYPE

    explicit GameApp(GameChoose mode = GameChoose::Develop) : gamePlay(mode) {}

    static Handle<GameObject> GetGameObject();
    // Milliseconds since the application started.
    static std::int32_t GetTickCount();

    static void PreQualityDoInit();
    // Starts the device services.
    static void PreIAPDoInit();

    static std::int32_t GetFPS();
    static void SetFPS(std::int32_t fps);
    static void LoadFPS();

    static constinit inline Handle<GameApp> mInstance;

    const GameChoose gamePlay;
    // The template of the screen fade's overlay.
    Strong<GameObject> kFadePrefab;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnQuit() override;

    std::uint32_t gFixedTickCnt = 0;
};

} // namespace peldram
