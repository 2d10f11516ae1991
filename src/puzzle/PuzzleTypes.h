// The word game's components, for templates to name, and its static state, for the developer console.
#pragma once

namespace peldram {

void RegisterPuzzleTypes();

} // namespace peldram
