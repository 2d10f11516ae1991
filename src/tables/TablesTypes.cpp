#include "tables/TablesTypes.h"

#include "platform/engine/objects/Type.h"
#include "tables/MBLocalization.h"

namespace peldram {

void RegisterTablesTypes() {
    TypeRegistry::Add<MBLocalization>();
}

} // namespace peldram
