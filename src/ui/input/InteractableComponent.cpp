/*
 * Looks the collider up at each call rather than keeping it, so one added or removed later is
 * taken into account. DragDropItem inherits this switch and turns it off for the length of a drag.
 */
#include "ui/input/InteractableComponent.h"

#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/input/Collider.h"

namespace peldram {

const Type& InteractableComponent::StaticType() {
    static const Type type = Describe<InteractableComponent, Component>("InteractableComponent").Build();
    return type;
}

bool InteractableComponent::IsInteractable() const {
    const Handle<Collider> collider = gameObject().GetComponent<Collider>();
    return collider && collider->IsEnabled();
}

// Without a collider this does nothing.
void InteractableComponent::SetInteractable(bool interactable) {
    if (const Handle<Collider> collider = gameObject().GetComponent<Collider>())
        collider->SetEnabled(interactable);
}

} // namespace peldram
