// One run of the game, from its options to its exit status.
#pragma once

#include "app/CommandLine.h"

namespace peldram {

// Runs frames until the count is reached, the window is closed or a signal arrives. Returns 0, or 1 when a headless run
// logged an error. Throws when the game cannot start.
int RunProgram(const CommandLine& commandLine);

} // namespace peldram
