// A screen or dialog whose behaviour is a script module. It is hidden by being moved behind the UI camera's far plane,
// so a hidden frame keeps running and keeps getting events.
#pragma once

#include "core/lists/CallbackList.h"
#include "script/LuaToVariables.h"
#include "ui/frames/FrameStrataInt.h"

#include <limits>

namespace peldram {

class LuaCSFrame : public LuaToVariables {
public:
    PELDRAM_TYPE

    int GetFrameStrata() const;
    int GetFrameLevel() const;
    void SetFrameStrata(int strata);
    void SetFrameLevel(int level);

    // `value` is the distance from the canvas, in half screen heights.
    void BringToFront(float value);
    void BringToBack();
    bool BACKGROUND() const { return mDepthInBackground; }
    // When it was sent to the back, in the frame layer's seconds; the largest number while it is in front.
    std::int32_t GetFadeTime() const { return FadeOutTime; }

    // The frame layer is about to destroy it; from here on its draw order is fixed.
    void DOFadeInDestroy() { mStrata.reset(); }

    // Whether the frame layer made it, rather than found it, the last time it was asked for.
    bool BeCreate = false;
    // What the frame layer and the scripts' directory know it by, whatever its object is called later.
    std::string frameName;

private:
    static constexpr std::int32_t kInFront = std::numeric_limits<std::int32_t>::max();

    void OnCreated() override;
    void OnDestroyed() override;
    void OnUnbinding() override;
    void StayBehindTheCamera();

    std::optional<FrameStrataInt> mStrata;
    Subscription mScreenResized;
    std::int32_t FadeOutTime = kInFront;
    bool mDepthInBackground = false;
};

} // namespace peldram
