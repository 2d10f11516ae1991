/*
 * Plays a tween from a time that counts from the beginning of its delay. Seek starts the tween
 * when it is first needed, works out the loop and the position within it, and hands that position
 * to Apply. Sequence::Apply in turn calls Seek on its items with times relative to their starts,
 * so sequences can be nested. Callbacks and setters may kill a tween midway, which is why IsAlive
 * is asked again between the steps.
 */
#include "platform/tween/Tween.h"

#include "core/Log.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace peldram {
namespace {

// Frame times are inexact; without this a tween of 0.3 s could take one frame more than 0.3 s holds.
constexpr double kTolerance = 1e-5;
constexpr double kLongestTime = 1e9;

// Scripts choose durations, so they may be negative, infinite or NaN.
double SaneSeconds(double seconds) {
    return seconds > 0 ? std::min(seconds, kLongestTime) : 0;
}

} // namespace

// The subject stays watched by IsAlive after SetTarget has replaced the target, so a tween still
// ends with the object it animates.
Tween::Tween(const TweenKey& subject, float duration)
    : mDuration(SaneSeconds(duration)), mSubject(subject), mTarget(subject) {}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    mEase = ease;
    mOvershoot = overshoot;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    mDelay = SaneSeconds(seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    mLoops = loops == 0 ? 1 : loops;
    mLoopType = type;
    return *this;
}

Tween& Tween::SetSpeedBased(bool on) {
    mSpeedBased = on;
    return *this;
}

Tween& Tween::SetSnapping(bool on) {
    mSnapping = on;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool on) {
    mUnscaledTime = on;
    return *this;
}

Tween& Tween::SetTarget(TweenKey target) {
    mTarget = std::move(target);
    return *this;
}

Tween& Tween::SetId(TweenKey id) {
    mId = std::move(id);
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    mOnStart = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    mOnComplete = std::move(callback);
    return *this;
}

void Tween::Call(const Callback& callback) {
    try {
        if (callback)
            callback();
    } catch (const std::exception& e) {
        EngineLog::Exception(e, "A tween's callback failed:");
    }
}

void Tween::Start(bool withCallbacks) {
    mStarted = true;
    const float distance = Begin();
    // Until now mDuration held the speed: 10 units at a speed of 5 become 2 seconds.
    if (mSpeedBased)
        mDuration = mDuration > 0 ? SaneSeconds(distance / mDuration) : 0;
    if (withCallbacks)
        Call(mOnStart);
}

void Tween::Seek(double time, bool withCallbacks) {
    if (time + kTolerance < mDelay || !IsAlive())
        return;
    if (!mStarted) {
        Start(withCallbacks);
        // The start callback may have killed this tween or, through Tweens::Complete, already
        // taken it to its end.
        if (mComplete || !IsAlive())
            return;
    }

    const bool atEnd = !IsEndless() && time + kTolerance >= EndTime();
    const double played = std::max(time - mDelay, 0.0);
    // The end belongs to the last loop: 3 loops of 2 s at time 6 give loop 2, where the division
    // would give 3. A duration of about 0 is not divided by.
    const double loop = atEnd ? mLoops - 1 : mDuration > kTolerance ? std::floor(played / mDuration) : 0;
    if (std::exchange(mLoop, loop) != loop && mLoopType == LoopType::Restart)
        Restart(withCallbacks);

    const double position = atEnd ? mDuration : std::clamp(played - loop * mDuration, 0.0, mDuration);
    // Odd loops run backward, so a yoyo of 2 loops finishes on its start value.
    const bool backward = mLoopType == LoopType::Yoyo && std::fmod(loop, 2) != 0;
    Apply(backward ? mDuration - position : position, withCallbacks);

    // Seeking back clears mComplete, so a tween that a sequence repeats calls mOnComplete once in
    // each pass.
    const bool completesNow = !std::exchange(mComplete, atEnd) && atEnd;
    if (completesNow && withCallbacks && IsAlive())
        Call(mOnComplete);
}

Sequence& Sequence::Append(Tween& tween) {
    mLastStart = mDuration;
    return Join(tween);
}

// Set the tween's delay, duration and loops before adding it, because its end time is read here
// and later changes do not lengthen the sequence.
Sequence& Sequence::Join(Tween& tween) {
    if (tween.IsEndless())
        tween.mLoops = 1;
    mItems.push_back({.start = mLastStart, .tween = Tweens::Current().Release(tween)});
    mDuration = std::max(mDuration, mLastStart + tween.EndTime());
    return *this;
}

// Join after a pause starts where the pause does: with 2 s of tweens and a pause of 1 s, Join
// starts at 2 and Append at 3.
Sequence& Sequence::AppendInterval(float seconds) {
    mLastStart = mDuration;
    mDuration += SaneSeconds(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    mLastStart = mDuration;
    mItems.push_back({.start = mLastStart, .callback = std::move(callback)});
    return *this;
}

void Sequence::Apply(double position, bool withCallbacks) {
    if (position < mPosition)
        Rewind(position);
    mPosition = position;
    for (Item& item : mItems) {
        if (item.done || position + kTolerance < item.start || !IsAlive())
            continue;
        if (item.tween) {
            item.tween->Seek(position - item.start, withCallbacks);
            item.done = item.tween->mComplete;
        } else {
            item.done = true;
            if (withCallbacks)
                Call(item.callback);
        }
    }
}

void Sequence::Restart(bool withCallbacks) {
    // Plays the rest of the old loop first, or a frame that steps over its end would skip the last
    // items and their callbacks.
    Apply(mDuration, withCallbacks);
    // Below every start, so that a callback at 0 is made ready again too.
    Rewind(-1);
}

// Last to first, so that of several tweens on one value the earliest has the last word.
void Sequence::Rewind(double position) {
    mPosition = position;
    for (auto item = mItems.rbegin(); item != mItems.rend() && IsAlive(); ++item) {
        if (position >= item->start + (item->tween ? item->tween->EndTime() : 0))
            continue;
        item->done = false;
        // Seek ignores times before the end of the delay, so without this lower bound a tween that
        // lies ahead of the position would not go back to its start value.
        if (item->tween && item->tween->mStarted)
            item->tween->Seek(std::max(position - item->start, item->tween->mDelay), false);
    }
}

} // namespace peldram
