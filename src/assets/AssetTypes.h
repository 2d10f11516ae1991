// The catalogue's components and assets that content may name.
#pragma once

namespace peldram {

void RegisterAssetsTypes();

} // namespace peldram
