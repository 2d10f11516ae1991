// Makes the components of this folder known to templates and scripts, and its static state to the developer console.
#pragma once

namespace peldram {

void RegisterUITypes();

} // namespace peldram
