// The framework's component lookups, which take a scene object or any of its components. None allocates.
#pragma once

#include "platform/engine/scene/GameObject.h"

namespace peldram {

inline Handle<Component> X_GetComponent(const GameObject& object, const Type& type) {
    return object.GetComponent(type);
}

inline Handle<Component> X_GetComponent(const Component& sibling, const Type& type) {
    return sibling.gameObject().GetComponent(type);
}

template <class T>
Handle<T> X_GetComponent(const GameObject& object) {
    return object.GetComponent<T>();
}

template <class T>
Handle<T> X_GetComponent(const Component& sibling) {
    return sibling.gameObject().GetComponent<T>();
}

template <class T>
Handle<T> X_GetComponent(std::span<const Handle<Component>> components) {
    for (const Handle<Component>& component : components) {
        if (const Handle<T> found = component.As<T>())
            return found;
    }
    return {};
}

} // namespace peldram
