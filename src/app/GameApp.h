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
    // The frame rate that the scene loader goes back to.
    std::int32_t mSaveFPS = 0;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnQuit() override;
};

} // namespace peldram
