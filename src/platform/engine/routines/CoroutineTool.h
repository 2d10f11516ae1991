// The framework's ways of running a routine: under a name, so that its failure is logged once and says whose it was.
#pragma once

#include "platform/engine/routines/Routine.h"

#include <string>

namespace peldram {

class Component;

struct CoroutineTool {
    static constexpr Wait waitForEndOfFrame = WaitForEndOfFrame();
    static constexpr Wait waitForFixedUpdate = WaitForFixedStep();
    static constexpr Wait waitForSeconds_0_05 = WaitForSeconds(0.05f);
    static constexpr Wait waitForSeconds_0_15 = WaitForSeconds(0.15f);
    static constexpr Wait waitForSeconds_0_2 = WaitForSeconds(0.2f);
    static constexpr Wait waitForSeconds_0_37 = WaitForSeconds(0.37f);
    static constexpr Wait waitForSeconds_0_5 = WaitForSeconds(0.5f);
    static constexpr Wait waitForSeconds_1 = WaitForSeconds(1);
    static constexpr Wait waitForSeconds_5 = WaitForSeconds(5);
    static constexpr Wait waitForSeconds_60 = WaitForSeconds(60);

    static constexpr Wait GetWaitForSeconds(float secs) { return WaitForSeconds(secs); }

    static Routine BoostCoroutine(std::string name, Routine fn);
    static Routine SafeCoroutine(std::string name, Routine fn);

    // Steps a routine by hand, whatever it waits for, and empties the slot when it has ended.
    static void UpdateCoroutine(Routine& slot);
};

struct CoroutineToolX {
    static RoutineId X_StartBoostCoroutine(Component& component, std::string name, Routine fn);
};

} // namespace peldram
