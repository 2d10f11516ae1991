// Lets pointers reach an object or pass through it, by switching its collider.
#pragma once

#include "platform/engine/scene/GameObject.h"

namespace peldram {

class InteractableComponent : public Component {
public:
    PELDRAM_TYPE

    // The object's switch, added if need be.
    static Handle<InteractableComponent> CheckArg(GameObject& go) {
        return go.GetOrAddComponent<InteractableComponent>();
    }

    // An object without a collider is never interactable.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
};

} // namespace peldram
