// Keeps the started routines and resumes each when its wait is over. Components are the way in.
#pragma once

#include "core/Service.h"
#include "core/lists/SafeList.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/routines/Routine.h"

namespace peldram {

class RoutineScheduler : public Service<RoutineScheduler> {
public:
    RoutineId Start(ObjectId owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(ObjectId owner);
    bool IsRunning(RoutineId id) const;

    // Resumes the routines that wait for this moment of the frame. Timed waits end with those for the next frame.
    void Resume(Wait::Until moment);

private:
    struct Running {
        RoutineId id;
        ObjectId owner;
        Routine routine;
        Wait::Until until = Wait::Until::NextFrame;
        std::int64_t waitFrame = 0;
        double deadline = 0;
    };

    static bool IsDue(const Running& running, Wait::Until moment);
    void Step(Running& running);

    // Shared, so that a routine that is stopped in the middle of a step lasts until the step returns.
    SafeList<std::shared_ptr<Running>> mRunning;
    std::uint64_t mLastId = 0;
};

} // namespace peldram
