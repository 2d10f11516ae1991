// The catalogue's components and assets that content may name, and its static state, for the developer console.
#pragma once

namespace peldram {

void RegisterAssetsTypes();

} // namespace peldram
