// The pace at which the template pools and the asset pools look for idle things.
#pragma once

#include "assets/AssetBundleManager.h"
#include "core/Numbers.h"
#include "platform/engine/Time.h"
#include "platform/engine/routines/Routine.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace peldram {

// The pools leave start-up alone for this long.
constexpr float kFirstIdleCheckSeconds = 30;

inline bool IsIdleLongerThan(std::int32_t lastUse, std::int32_t life) {
    return WrappingSub(Time::TickCount(), lastUse) > life;
}

// Scans the pools in turn, a step a frame, and rests between them. A step answers where to go on, or -1 when its pool
// is done. The list belongs to the component that runs the routine, and is not empty by the time of the first scan.
template <class Pool>
Routine CheckIdleRoutine(const std::vector<std::unique_ptr<Pool>>* pools, int (Pool::*step)(int position)) {
    co_await WaitForSeconds(kFirstIdleCheckSeconds);
    for (std::size_t index = 0;; index = (index + 1) % pools->size()) {
        int position = 0;
        while (!AssetBundleManager::IsAssetUnsafe() && (position = std::invoke(step, *(*pools)[index], position)) >= 0)
            co_await NextFrame();
        co_await WaitForSeconds(std::clamp(60.f / static_cast<float>(pools->size()), 1.f, 10.f));
    }
}

} // namespace peldram
