// The load routine: brings the game up, one step a frame, once the start mode has been chosen.
#pragma once

#include "assets/loading/Request.h"
#include "platform/binding/LuaRef.h"
#include "platform/engine/routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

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

    // Starts an asynchronous load, and returns how many have been posted.
    int PostRequest(const std::string& name);
    // Collects the finished loads in posting order, and tells whether that many have been collected.
    bool WaitRequest(int waitCount);
    // The last step calls it once a frame, until it returns true.
    void SetTicker(LuaFunction ticker) { mTicker = std::move(ticker); }

    // Milliseconds since the routine's first step.
    std::int32_t ElapsedTicks() const;

private:
    // What has been loaded is held until start-up ends.
    struct RequestInfo {
        RequestPtr request;
        Strong<Object> assetGo;
    };

    static Routine LoadRoutine(std::shared_ptr<GameAppLoad> self);
    bool CallTicker() const;
    void Finish();

    // The routine owns the object, so it goes when the routine ends, fails or is stopped.
    static constinit inline std::weak_ptr<GameAppLoad> mInstance;

    LuaFunction mTicker;
    std::vector<RequestInfo> mRequestInfos;
    int mRequestIndex = 0;
    std::int32_t mInitTick = 0;
};

} // namespace peldram
