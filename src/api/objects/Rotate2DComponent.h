// Turns its object about its z axis, either once a frame or from routines that can be paused.
#pragma once

#include "platform/engine/scene/GameObject.h"

namespace peldram {

class Rotate2DComponent final : public Component {
public:
    PELDRAM_TYPE

    static Handle<Rotate2DComponent> CheckArg(GameObject& go) { return go.GetOrAddComponent<Rotate2DComponent>(); }

    // Starts one more routine. Each takes two steps a frame, and so turns the object at twice the speed.
    void Play();
    // One step a frame, in place of the routines.
    void PlayUpdate();
    void Stop() { StopAllRoutines(); }
    // Pauses the newest routine, if it is running.
    void Wait(float seconds);

    void RotatePerFrame();

    // Degrees a second.
    float YO_angleSpeed = 0;
    bool YO_angleUpdate = false;

private:
    // A deadline on the tick clock, which the time scale does not affect.
    struct YOWaitSeconds {
        bool isDone() const;

        std::int32_t tick;
    };

    struct YOCoroutine {
        std::optional<YOWaitSeconds> GO_wait;
    };

    void OnFrame() override;
    Routine Turn(std::shared_ptr<YOCoroutine> record);

    // The newest routine's record.
    std::shared_ptr<YOCoroutine> YO;
};

} // namespace peldram
