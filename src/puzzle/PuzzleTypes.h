// The word game's components, for templates to name.
#pragma once

namespace peldram {

void RegisterPuzzleTypes();

} // namespace peldram
