/*
 * Holds the running routines and steps each when the moment it waits for arrives. Step records the
 * new wait, which IsDue tests on later Resume calls; a routine that ends or fails is removed.
 */
#include "platform/engine/routines/RoutineScheduler.h"

#include "core/Log.h"
#include "platform/engine/Time.h"

namespace peldram {
namespace {

// Frame times are sums of inexact fractions; without this a wait of 0.5 s could take 31 frames of 1/60 s.
constexpr double kTimeTolerance = 1e-6;

} // namespace

RoutineId RoutineScheduler::Start(ObjectId owner, Routine routine) {
    const auto running = std::make_shared<Running>(Running{RoutineId(++mLastId), owner, std::move(routine)});
    // Listed before its first step, so that Stop can find it if it ends at once; the returned id
    // then names nothing running. The local pointer keeps it alive until the return.
    mRunning.Add(running);
    Step(*running);
    return running->id;
}

void RoutineScheduler::Stop(RoutineId id) {
    mRunning.RemoveIf([id](const auto& running) { return running->id == id; });
}

void RoutineScheduler::StopAll(ObjectId owner) {
    mRunning.RemoveIf([owner](const auto& running) { return running->owner == owner; });
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return mRunning.FindIf([id](const auto& running) { return running->id == id; }) != nullptr;
}

void RoutineScheduler::Resume(Wait::Until moment) {
    mRunning.ForEach([&](const std::shared_ptr<Running>& running) {
        if (IsDue(*running, moment))
            Step(*running);
    });
}

bool RoutineScheduler::IsDue(const Running& running, Wait::Until moment) {
    // End-of-frame and fixed-step waits need only the matching moment, and may resume in the frame
    // in which they began.
    if (moment != Wait::Until::NextFrame)
        return running.until == moment;
    // Keeps a routine that began waiting in this frame from running again before the next, even
    // after a wait of zero seconds.
    if (Time::FrameCount() == running.waitFrame)
        return false;
    // Timed waits are checked at the NextFrame moment too. A 0.5 s wait begun at 10.0 has deadline
    // 10.5 and is already due at 10.4999995.
    return running.until == moment ||
           (running.until == Wait::Until::TimePassed && !(Time::Scaled() + kTimeTolerance < running.deadline));
}

void RoutineScheduler::Step(Running& running) {
    try {
        if (running.routine.Step()) {
            const Wait wait = running.routine.PendingWait();
            running.until = wait.until;
            running.waitFrame = Time::FrameCount();
            running.deadline = Time::Scaled() + wait.seconds;
            return;
        }
    } catch (const std::exception& e) {
        EngineLog::Exception(e, "A routine failed:");
    }
    // Reached both when the routine has ended and when its failure has been logged.
    Stop(running.id);
}

} // namespace peldram
