// Makes, runs, kills and completes tweens.
//
//     Tweens::LocalMove(piece, {0, 52, 0}, 0.3f).SetEase(Ease::OutBack).OnComplete([self] { ... });
#pragma once

#include "core/Service.h"
#include "core/lists/CallbackList.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace peldram {

class Tweens : public Service<Tweens> {
public:
    Tweens();

    // Any number, vector or colour of an object, through a getter and a setter that take the object:
    //     Tweens::To(widget, &UIWidget::Alpha, &UIWidget::SetAlpha, 1.f, 0.2f)
    template <class T, class Getter, class Setter, class Value>
    static Tween& To(T& object, Getter get, Setter set, Value end, float duration) {
        return Animate<Value>(
            object, [get](Object& o) -> Value { return std::invoke(get, static_cast<T&>(o)); },
            [set](Object& o, Value value) { std::invoke(set, static_cast<T&>(o), value); }, end, duration);
    }

    static Tween& Move(Transform& transform, Vector3 worldEnd, float duration);
    static Tween& LocalMove(Transform& transform, Vector3 end, float duration);
    static Tween& Scale(Transform& transform, Vector3 end, float duration);
    // The shorter way round on each axis.
    static Tween& LocalRotate(Transform& transform, Vector3 endDegrees, float duration);

    // Out by `punch` and back, swinging `vibrato` times a second and dying down. `elasticity`, from 0 to 1, is how far
    // the swings pass the start. Punches and shakes work on the local values and end where they began.
    static Tween& PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity);
    static Tween& PunchRotation(Transform& transform, Vector3 degrees, float duration, int vibrato, float elasticity);
    // Each jolt goes roughly opposite to the one before, give or take `randomness` degrees.
    static Tween& ShakePosition(Transform& transform, Vector3 strength, float duration, int vibrato, float randomness,
                                bool fadeOut);

    static Sequence& MakeSequence();

    // Stops the tweens whose target or id is the key, where they stand; with `complete`, at their end and after their
    // callbacks. An endless tween has no end, so it is always stopped where it stands.
    static void Kill(const TweenKey& key, bool complete = false);
    // Takes them to their end. Endless ones go on.
    static void Complete(const TweenKey& key, bool withCallbacks = false);
    static bool IsTweening(const TweenKey& key);
    static std::size_t Count() { return Current().mRunning.Count(); }

private:
    friend class Sequence;

    template <class Value>
    static Tween& Animate(Object& object, std::function<Value(Object&)> get, std::function<void(Object&, Value)> set,
                          Value end, float duration);
    static Tween& Add(std::shared_ptr<Tween> tween);
    std::shared_ptr<Tween> Release(Tween& tween);

    static bool Matches(const Tween& tween, const TweenKey& key);
    static void Finish(Tween& tween, bool withCallbacks);
    void Update();

    SafeList<std::shared_ptr<Tween>> mRunning;
    Subscription mUpdate;
};

} // namespace peldram
