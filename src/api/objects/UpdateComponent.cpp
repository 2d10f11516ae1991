/*
 * Describes the per-frame component under its script-visible name, once, on the first request.
 */
#include "api/objects/UpdateComponent.h"

#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& UpdateComponent::StaticType() {
    static const Type type = Describe<UpdateComponent, Component>("GameMod.UpdateComponent").Build();
    return type;
}

} // namespace peldram
