// Makes the components of this folder known to templates and scripts.
#pragma once

namespace peldram {

void RegisterTablesTypes();

} // namespace peldram
