/*
 * Describes the component to the type system once, on the first StaticType call.
 */
#include "ui/GameIndexComponent.h"

#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& GameIndexComponent::StaticType() {
    static const Type type = Describe<GameIndexComponent, Component>("GameIndexComponent").Build();
    return type;
}

} // namespace peldram
