/*
 * Registers the listener's type with UIEventListener as its base and adds no fields.
 */
#include "ui/input/VexaScriptListener.h"

#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& VexaScriptListener::StaticType() {
    static const Type type = Describe<VexaScriptListener, UIEventListener>("VexaScriptListener").Build();
    return type;
}

} // namespace peldram
