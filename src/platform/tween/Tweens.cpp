/*
 * Builds the concrete tweens and runs them once a frame. The makers wrap a getter and a setter in
 * a ValueTween or a class derived from it, and Add puts it in mRunning, the list that Update
 * advances and that Kill, Complete and IsTweening search. Each tween keeps its own elapsed time,
 * and Update turns this into a Seek. A tween that joins a sequence leaves the list through
 * Release, and from then on only the sequence moves it.
 */
#include "platform/tween/Tweens.h"

#include "core/Log.h"
#include "core/Numbers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace peldram {
namespace {

constexpr int kMostSwings = 10'000;

float Snapped(float value) {
    return Round(value);
}

Vector3 Snapped(Vector3 value) {
    return {Round(value.x), Round(value.y), Round(value.z)};
}

// Colours ignore snapping, but ValueTween needs this overload to compile for them.
Color Snapped(Color value) {
    return value;
}

float Distance(float a, float b) {
    return std::abs(b - a);
}

float Distance(Vector3 a, Vector3 b) {
    return glm::distance(a, b);
}

float Distance(Color a, Color b) {
    return glm::distance(Vector4(a.r, a.g, a.b, a.a), Vector4(b.r, b.g, b.b, b.a));
}

// Blends from the value that the getter gives at the start to a fixed end. Both accessors
// dereference mObject without a check, which relies on Seek: it calls Begin and Apply only after
// IsAlive has tested the same object through mSubject. A new Value type needs its own Snapped and
// Distance, and an instantiation of Animate below.
template <class Value>
class ValueTween : public Tween {
public:
    using Getter = std::function<Value(Object&)>;
    using Setter = std::function<void(Object&, Value)>;

    ValueTween(Object& object, Getter get, Setter set, Value end, float duration)
        : Tween(object, duration), mEnd(end), mObject(object), mGet(std::move(get)), mSet(std::move(set)) {}

protected:
    float Begin() override {
        mStart = mGet(*mObject);
        return Distance(mStart, mEnd);
    }

    void Apply(double position, bool) override {
        // Uses the end value itself, so that no rounding in the blend is left over. A duration of
        // 0 also comes here.
        Set(position >= mDuration ? mEnd : Lerp(mStart, mEnd, Eased(position)));
    }

    void Set(Value value) { mSet(*mObject, mSnapping ? Snapped(value) : value); }

    Value mStart{};
    Value mEnd;

private:
    Handle<Object> mObject;
    Getter mGet;
    Setter mSet;
};

// A tween of one of a transform's three vectors.
class TransformTween : public ValueTween<Vector3> {
public:
    // The casts back to Transform hold because the object handed to them is the transform given
    // here.
    TransformTween(Transform& transform, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3),
                   Vector3 end, float duration)
        : ValueTween(
              transform, [get](Object& o) { return (static_cast<Transform&>(o).*get)(); },
              [set](Object& o, Vector3 value) { (static_cast<Transform&>(o).*set)(value); }, end, duration) {}
};

class TurnTween final : public TransformTween {
public:
    TurnTween(Transform& transform, Vector3 end, float duration)
        : TransformTween(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, end, duration) {}

private:
    float Begin() override {
        TransformTween::Begin();
        // Moves the start by whole turns to within 180 degrees of the end, which stays as asked.
        // From 350 to 10 the difference is -340 and its remainder 20, so the start becomes -10 and
        // the turn is 20 degrees forward.
        for (int axis = 0; axis < 3; ++axis)
            mStart[axis] = mEnd[axis] - std::remainder(mEnd[axis] - mStart[axis], 360.f);
        // Measured again, because a speed-based turn must take its time from the shorter way.
        return Distance(mStart, mEnd);
    }
};

// Visits offsets from the start value, each in an equal share of the time, and comes back.
class SwingTween final : public TransformTween {
public:
    SwingTween(Transform& transform, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3),
               std::vector<Vector3> offsets, float duration)
        : TransformTween(transform, get, set, Vector3(0), duration), mOffsets(std::move(offsets)) {
        // The zeros at both ends make the motion begin and finish at the start value, and
        // guarantee the two entries that Apply counts on.
        mOffsets.insert(mOffsets.begin(), Vector3(0));
        mOffsets.emplace_back(0);
    }

private:
    void Apply(double position, bool) override {
        const float along = Fraction(position) * static_cast<float>(mOffsets.size() - 1);
        // At the end of the time `along` is the last index itself, so the limit keeps from + 1
        // inside the list. With 6 offsets, half the time gives along = 2.5: halfway through the
        // leg from offset 2 to offset 3.
        const std::size_t from = std::min(Truncate<std::size_t>(along), mOffsets.size() - 2);
        // Every leg slows down toward its offset. The curve is fixed here, so SetEase has no
        // effect on punches and shakes.
        const float t = Evaluate(Ease::OutQuad, along - static_cast<float>(from));
        Set(t >= 1 ? mStart + mOffsets[from + 1] : mStart + Lerp(mOffsets[from], mOffsets[from + 1], t));
    }

    std::vector<Vector3> mOffsets;
};

// Counts the offsets between the two zeros that SwingTween adds, one fewer than the legs. A
// vibrato of 10 over 0.5 s gives 5 legs and so 4 swings. The result is at least 1, and the upper
// limit bounds the list for very long durations.
int CountSwings(int vibrato, float duration) {
    return std::clamp(Truncate(static_cast<float>(vibrato) * duration), 2, kMostSwings) - 1;
}

float Decay(int swing, int swings) {
    return 1 - static_cast<float>(swing) / static_cast<float>(swings);
}

std::vector<Vector3> PunchOffsets(Vector3 punch, int swings, float elasticity) {
    std::vector<Vector3> offsets;
    // A punch of 10 with 4 swings and an elasticity of 0.5 visits 10, -3.75, 5 and -1.25. With an
    // elasticity of 0 every second swing just returns to the start.
    for (int i = 0; i < swings; ++i)
        offsets.push_back(punch * Decay(i, swings) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    return offsets;
}

} // namespace

Tweens::Tweens() : mUpdate(Engine::On(FrameStage::Animate, [this] { Update(); })) {}

template <class Value>
Tween& Tweens::Animate(Object& object, std::function<Value(Object&)> get, std::function<void(Object&, Value)> set,
                       Value end, float duration) {
    return Add(std::make_shared<ValueTween<Value>>(object, std::move(get), std::move(set), end, duration));
}

// Animate is defined in this file but called from the template To in the header, so each value
// type needs a line here or its callers will not link.
template Tween& Tweens::Animate(Object&, ValueTween<float>::Getter, ValueTween<float>::Setter, float, float);
template Tween& Tweens::Animate(Object&, ValueTween<Vector3>::Getter, ValueTween<Vector3>::Setter, Vector3, float);
template Tween& Tweens::Animate(Object&, ValueTween<Color>::Getter, ValueTween<Color>::Setter, Color, float);

Tween& Tweens::Move(Transform& transform, Vector3 worldEnd, float duration) {
    return To(transform, &Transform::Position, &Transform::SetPosition, worldEnd, duration);
}

Tween& Tweens::LocalMove(Transform& transform, Vector3 end, float duration) {
    return To(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

Tween& Tweens::Scale(Transform& transform, Vector3 end, float duration) {
    return To(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

// Does not go through To, because only TurnTween picks the shorter way round.
Tween& Tweens::LocalRotate(Transform& transform, Vector3 endDegrees, float duration) {
    return Add(std::make_shared<TurnTween>(transform, endDegrees, duration));
}

Tween& Tweens::PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Add(std::make_shared<SwingTween>(transform, &Transform::LocalPosition, &Transform::SetLocalPosition,
                                            PunchOffsets(punch, CountSwings(vibrato, duration), elasticity), duration));
}

Tween& Tweens::PunchRotation(Transform& transform, Vector3 degrees, float duration, int vibrato, float elasticity) {
    return Add(std::make_shared<SwingTween>(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles,
                                            PunchOffsets(degrees, CountSwings(vibrato, duration), elasticity),
                                            duration));
}

Tween& Tweens::ShakePosition(Transform& transform, Vector3 strength, float duration, int vibrato, float randomness,
                             bool fadeOut) {
    const int swings = CountSwings(vibrato, duration);
    std::vector<Vector3> offsets;
    float degrees = Random::Range(0.f, 360.f);
    for (int i = 0; i < swings; ++i) {
        const Vector3 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)),
                                Random::Range(-1.f, 1.f));
        offsets.push_back(strength * direction * (fadeOut ? Decay(i, swings) : 1));
        // With a randomness of 90 the next jolt points 90 to 270 degrees away from this one; with
        // 0, exactly opposite.
        degrees += 180 + Random::Range(-randomness, randomness);
    }
    return Add(std::make_shared<SwingTween>(transform, &Transform::LocalPosition, &Transform::SetLocalPosition,
                                            std::move(offsets), duration));
}

Sequence& Tweens::MakeSequence() {
    return static_cast<Sequence&>(Add(std::make_shared<Sequence>()));
}

Tween& Tweens::Add(std::shared_ptr<Tween> tween) {
    Current().mRunning.Add(tween);
    return *tween;
}

std::shared_ptr<Tween> Tweens::Release(Tween& tween) {
    const auto* found = mRunning.FindIf([&](const auto& running) { return running.get() == &tween; });
    if (!found)
        throw std::logic_error("a tween can be part of only one sequence");
    // Copied before the removal, since `found` points into the list and the tween must outlive its
    // entry there.
    const std::shared_ptr<Tween> released = *found;
    mRunning.Remove(released);
    return released;
}

// Killed and completed tweens no longer match, although they can still be in the list until the
// next step.
bool Tweens::Matches(const Tween& tween, const TweenKey& key) {
    return (key.Matches(tween.mTarget) || key.Matches(tween.mId)) && !tween.mComplete && tween.IsAlive();
}

void Tweens::Finish(Tween& tween, bool withCallbacks) {
    if (!tween.IsEndless())
        tween.Seek(std::numeric_limits<double>::infinity(), withCallbacks);
}

// Tweens that are killed or completed leave the list at the next step, so that the reference from a maker stays good.
void Tweens::Kill(const TweenKey& key, bool complete) {
    Current().mRunning.ForEach([&](const std::shared_ptr<Tween>& tween) {
        if (!Matches(*tween, key))
            return;
        if (complete)
            Finish(*tween, true);
        // Comes after Finish, because Seek does nothing for a killed tween.
        tween->mKilled = true;
    });
}

void Tweens::Complete(const TweenKey& key, bool withCallbacks) {
    Current().mRunning.ForEach([&](const std::shared_ptr<Tween>& tween) {
        if (!Matches(*tween, key) || tween->IsEndless())
            return;
        Finish(*tween, withCallbacks);
        tween->mKilled = true;
    });
}

bool Tweens::IsTweening(const TweenKey& key) {
    return Current().mRunning.FindIf([&](const auto& tween) { return Matches(*tween, key); }) != nullptr;
}

void Tweens::Update() {
    mRunning.Filter([](const std::shared_ptr<Tween>& tween) {
        // Only tweens in the list gain time here, so one inside a sequence follows the sequence's
        // clock, whatever its own setting for unscaled time.
        tween->mElapsed += tween->mUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
        try {
            tween->Seek(tween->mElapsed, true);
        } catch (const std::exception& e) {
            EngineLog::Exception(e, "A tween failed:");
            // Returning false drops the tween that threw, and the others go on.
            return false;
        }
        return !tween->mComplete && tween->IsAlive();
    });
}

} // namespace peldram
