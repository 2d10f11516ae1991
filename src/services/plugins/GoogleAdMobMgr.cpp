/*
 * Describes the manager's type, whose name Init also gives to its scene object.
 */
#include "services/plugins/GoogleAdMobMgr.h"

#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& GoogleAdMobMgr::StaticType() {
    static const Type type = Describe<GoogleAdMobMgr, Component>("GoogleAdMobMgr").Build();
    return type;
}

} // namespace peldram
