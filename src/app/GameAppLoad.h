// The load routine: brings the game up, one step a frame, once the start mode has been chosen.
#pragma once

#include "platform/engine/routines/Routine.h"

#include <memory>

namespace peldram {

class GameAppLoad : public std::enable_shared_from_this<GameAppLoad> {
public:
    static void StartLoad();

    // The routine that is running, or null.
    static std::shared_ptr<GameAppLoad> Instance() { return mInstance.lock(); }
    void Load() { mInstance = weak_from_this(); }
    static void Unload() { mInstance.reset(); }

    // Starts the managers that the game itself needs.
    static bool GameObjectPool_LoadData();

    // Milliseconds since the routine's first step.
    std::int32_t ElapsedTicks() const;

private:
    static Routine LoadRoutine(std::shared_ptr<GameAppLoad> self);
    void Finish();

    // The routine owns the object, so it goes when the routine ends, fails or is stopped.
    static constinit inline std::weak_ptr<GameAppLoad> mInstance;

    std::int32_t mInitTick = 0;
};

} // namespace peldram
