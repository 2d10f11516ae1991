// A change over time. Tweens (Tweens.h) makes them; one starts by itself at the next animation step, reads its start
// values then (or when its delay is over), and is gone when it completes, is killed, or its object is destroyed.
//
// The reference that a maker returns is for setting the tween up in the same frame. Reach it later by target or id.
#pragma once

#include "platform/engine/objects/Object.h"
#include "platform/tween/Ease.h"

#include <variant>
#include <vector>

namespace peldram {

// What tweens are found by: an engine object or a text. A null handle matches nothing.
class TweenKey {
public:
    TweenKey() = default;
    TweenKey(const Object& object) : mValue(object.Id()) {}
    template <class T>
    TweenKey(const Handle<T>& object) : mValue(object.Id()) {}
    TweenKey(const char* text) : mValue(std::string(text)) {}

    bool Matches(const TweenKey& other) const {
        return !IsDestroyed() && mValue.index() != 0 && mValue == other.mValue;
    }

    bool IsDestroyed() const {
        const ObjectId* object = std::get_if<ObjectId>(&mValue);
        return object && !object->Resolve();
    }

private:
    std::variant<std::monostate, ObjectId, std::string> mValue;
};

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;

    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& SetDelay(float seconds);
    // A negative count is endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Reads the duration as units a second. At a speed of 0 the tween jumps to its end.
    Tween& SetSpeedBased(bool on = true);
    // Rounds the values to whole numbers.
    Tween& SetSnapping(bool on = true);
    Tween& SetUnscaledTime(bool on = true);
    // The target is the animated object unless set; there is no id unless set.
    Tween& SetTarget(TweenKey target);
    Tween& SetId(TweenKey id);
    // Callbacks may kill and start tweens. One that throws is logged.
    Tween& OnStart(Callback callback);
    Tween& OnComplete(Callback callback);

protected:
    Tween(const TweenKey& subject, float duration);

    // Reads the start values, and returns how far it is to the end.
    virtual float Begin() = 0;
    // Shows the state `position` seconds into one loop.
    virtual void Apply(double position, bool withCallbacks) = 0;
    // Between two loops that restart.
    virtual void Restart(bool /*withCallbacks*/) {}

    bool IsAlive() const { return !mKilled && !mSubject.IsDestroyed() && !mTarget.IsDestroyed() && !mId.IsDestroyed(); }
    float Fraction(double position) const {
        return position < mDuration ? static_cast<float>(position / mDuration) : 1;
    }
    float Eased(double position) const { return Evaluate(mEase, Fraction(position), mOvershoot); }
    static void Call(const Callback& callback);

    double mDuration;
    bool mSnapping = false;

private:
    friend class Sequence;
    friend class Tweens;

    bool IsEndless() const { return mLoops < 0; }
    double EndTime() const { return mDelay + mDuration * mLoops; }
    // `time` counts from the beginning of the delay.
    void Seek(double time, bool withCallbacks);
    void Start(bool withCallbacks);

    TweenKey mSubject;
    TweenKey mTarget;
    TweenKey mId;
    Callback mOnStart;
    Callback mOnComplete;
    Ease mEase = kDefaultEase;
    float mOvershoot = kDefaultOvershoot;
    LoopType mLoopType = LoopType::Restart;
    int mLoops = 1;
    double mDelay = 0;
    double mElapsed = 0;
    double mLoop = 0;
    bool mSpeedBased = false;
    bool mUnscaledTime = false;
    bool mStarted = false;
    bool mComplete = false;
    bool mKilled = false;
};

// Tweens, pauses and callbacks on one time line. A tween that is added belongs to the sequence from then on and is no
// longer found by its own target or id; an endless one plays once.
class Sequence final : public Tween {
public:
    Sequence() : Tween({}, 0) {}

    Sequence& Append(Tween& tween);
    // Starts together with the tween appended last.
    Sequence& Join(Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);

private:
    struct Item {
        double start = 0;
        std::shared_ptr<Tween> tween;
        Callback callback;
        bool done = false;
    };

    float Begin() override { return 0; }
    void Apply(double position, bool withCallbacks) override;
    void Restart(bool withCallbacks) override;
    void Rewind(double position);

    std::vector<Item> mItems;
    double mLastStart = 0;
    double mPosition = 0;
};

} // namespace peldram
