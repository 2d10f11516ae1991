/*
 * Wraps routines in another that awaits them and logs a std::exception with the given name. The
 * wrapper then ends normally, so whoever steps it sees no failure.
 */
#include "platform/engine/routines/CoroutineTool.h"

#include "core/Log.h"
#include "platform/engine/scene/Component.h"

namespace peldram {
namespace {

Routine LogFailure(const char* msg, std::string name, Routine fn) {
    try {
        co_await fn;
    } catch (const std::exception& e) {
        FWDebugUtil::LogError(msg, name, e.what());
    }
}

} // namespace

Routine CoroutineTool::BoostCoroutine(std::string name, Routine fn) {
    // Nothing of the routine runs yet: the wrapper starts suspended and owns the name and routine
    // until it is stepped.
    return LogFailure("BoostCoroutine {0} Error : {1}", std::move(name), std::move(fn));
}

Routine CoroutineTool::SafeCoroutine(std::string name, Routine fn) {
    return LogFailure("SafeCoroutine {0} Error : {1}", std::move(name), std::move(fn));
}

void CoroutineTool::UpdateCoroutine(Routine& slot) {
    // An empty slot counts as ended. If Step throws, the slot keeps its finished routine, and the
    // next call empties it.
    if (!slot.Step())
        slot = {};
}

RoutineId CoroutineToolX::X_StartBoostCoroutine(Component& component, std::string name, Routine fn) {
    return component.StartRoutine(CoroutineTool::BoostCoroutine(std::move(name), std::move(fn)));
}

} // namespace peldram
