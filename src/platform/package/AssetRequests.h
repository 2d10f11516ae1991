// Loads whose end is found by polling. Making objects is main-thread work, so a request only puts the load off: it is
// carried out by the first poll in a later frame, or at once for a caller that asks for the result sooner.
#pragma once

#include "platform/engine/Time.h"
#include "platform/engine/objects/Object.h"

#include <vector>

namespace peldram {

class AssetBundle;

template <class Result>
class PolledLoad {
public:
    explicit PolledLoad(std::function<Result()> load) : mLoad(std::move(load)) {}

    bool isDone() {
        if (Time::FrameCount() > mStartFrame)
            Finish();
        return !mLoad;
    }

    float progress() { return isDone() ? 1 : 0; }

protected:
    const Result& Finish() {
        if (mLoad)
            mResult = std::exchange(mLoad, nullptr)();
        return mResult;
    }

private:
    std::function<Result()> mLoad;
    Result mResult;
    std::int64_t mStartFrame = Time::FrameCount();
};

class AssetBundleCreateRequest : public PolledLoad<std::shared_ptr<AssetBundle>> {
public:
    using PolledLoad::PolledLoad;

    std::shared_ptr<AssetBundle> assetBundle() { return Finish(); }
};

// Spares what it has loaded from the sweep.
class AssetRequest : public PolledLoad<std::vector<Strong<Object>>> {
public:
    using PolledLoad::PolledLoad;

    static std::shared_ptr<AssetRequest> ForOne(std::function<Handle<Object>()> load) {
        return std::make_shared<AssetRequest>([load = std::move(load)] {
            const Handle<Object> loaded = load();
            return std::vector<Strong<Object>>(loaded ? 1 : 0, loaded);
        });
    }

    const std::vector<Strong<Object>>& allAssets() { return Finish(); }
    Handle<Object> asset() { return allAssets().empty() ? nullptr : allAssets().front().Get(); }
};

} // namespace peldram
