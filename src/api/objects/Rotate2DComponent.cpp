/*
 * Turns the object in small steps, from OnFrame while YO_angleUpdate is set or from Turn routines
 * that Play starts; starting one way switches the other off. Wait leaves a deadline in the newest
 * record, and the routine that shares this record picks it up.
 */
#include "api/objects/Rotate2DComponent.h"

#include "core/Numbers.h"
#include "platform/engine/Time.h"
#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& Rotate2DComponent::StaticType() {
    static const Type type = Describe<Rotate2DComponent, Component>("GameMod.Rotate2DComponent").Build();
    return type;
}

void Rotate2DComponent::Play() {
    YO = std::make_shared<YOCoroutine>();
    YO_angleUpdate = false;
    StartRoutine(Turn(YO));
}

void Rotate2DComponent::PlayUpdate() {
    YO_angleUpdate = true;
    Stop();
}

void Rotate2DComponent::Wait(float seconds) {
    if (YO)
        YO->GO_wait = YOWaitSeconds{WrappingAdd(Time::TickCount(), std::max(Truncate(seconds * 1000), 0))};
}

void Rotate2DComponent::RotatePerFrame() {
    const Quaternion step = EulerToQuaternion({0, 0, YO_angleSpeed * Time::SmoothDelta()});
    transform().SetLocalRotation(transform().LocalRotation() * step);
}

bool Rotate2DComponent::YOWaitSeconds::isDone() const {
    // Tests the wrapped difference, since the clock may overflow before the deadline: clock
    // 2147483640 against deadline -2147483596 gives -60, so 60 ticks remain.
    return WrappingSub(Time::TickCount(), tick) >= 0;
}

void Rotate2DComponent::OnFrame() {
    if (YO_angleUpdate)
        RotatePerFrame();
}

Routine Rotate2DComponent::Turn(std::shared_ptr<YOCoroutine> record) {
    for (;;) {
        // Takes the deadline out, so that one request pauses once; a Wait made during the pause is
        // seen only in the next lap.
        const std::optional<YOWaitSeconds> wait = std::exchange(record->GO_wait, std::nullopt);
        while (wait && !wait->isDone())
            co_await NextFrame();
        RotatePerFrame();
        co_await NextFrame();
        RotatePerFrame();
    }
}

} // namespace peldram
