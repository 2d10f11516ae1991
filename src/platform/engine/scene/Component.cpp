/*
 * Turns changes of a component's state into its created, enabled, disabled and destroyed calls.
 * Callers change a flag first and then call Sync, which works out whether the component should run
 * and makes the call for the difference from mRunning. End goes the same way after marking the
 * life as ended, so the disabled call comes before the destroyed one.
 */
#include "platform/engine/scene/Component.h"

#include "core/Log.h"
#include "platform/engine/objects/Fields.h"
#include "platform/engine/routines/RoutineScheduler.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Scene.h"

namespace peldram {

const Type& Component::StaticType() {
    static const Type type =
        Describe<Component, Object>("CorvaneEngine.Component").With("enabled", &Component::mEnabled).Build();
    return type;
}

Transform& Component::transform() const {
    return mOwner->transform();
}

const std::string& Component::Name() const {
    return mOwner->Name();
}

void Component::SetName(std::string name) {
    mOwner->SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    Sync();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (mLife == Life::Ended || !mOwner->IsActiveInHierarchy()) {
        EngineLog::LogWarning("A routine was not started because \"{0}\" is inactive; activate it first.", Name());
        return {};
    }
    mHasRoutines = true;
    return RoutineScheduler::Current().Start(Id(), std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    RoutineScheduler::Current().Stop(id);
}

void Component::StopAllRoutines() {
    if (std::exchange(mHasRoutines, false))
        RoutineScheduler::Current().StopAll(Id());
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return RoutineScheduler::Current().IsRunning(id);
}

void Component::TearDown() {
    End();
    mOwner->Detach(*this);
}

void Component::Sync() {
    if (mLife == Life::New && mOwner->IsActiveInHierarchy()) {
        mLife = Life::Creating;
        Guarded([this] { OnCreated(); });
        // OnCreated may have destroyed the component, and Ended must not be turned back into
        // Created.
        if (mLife == Life::Creating)
            mLife = Life::Created;
    }
    if (mLife == Life::Ended || !mOwner->IsActiveInHierarchy())
        StopAllRoutines();

    const bool running = mLife == Life::Created && mEnabled && mOwner->IsActiveInHierarchy();
    // Stored before the call, so a Sync made from within OnEnabled or OnDisabled compares with the
    // new state and does not repeat it.
    if (std::exchange(mRunning, running) == running)
        return;
    if (running)
        Scene::Current().Enlist(*this);
    Guarded([&] { running ? OnEnabled() : OnDisabled(); });
}

void Component::End() {
    // TearDown comes here again after a tree's teardown has ended its components; the second time
    // the old life is Ended, so OnDestroyed is not repeated.
    const Life before = std::exchange(mLife, Life::Ended);
    Sync();
    if (before == Life::Creating || before == Life::Created)
        Guarded([this] { OnDestroyed(); });
}

void Component::LogFailure(const std::exception& e) const {
    EngineLog::LogError("{0} on \"{1}\" failed: {2}", GetType().Name(), Name(), e.what());
}

} // namespace peldram
