// Objects among the static properties that the developer console reads.
#pragma once

#include "core/StaticProperties.h"
#include "platform/engine/objects/Object.h"

namespace peldram {

// An object as its name and type, and none for a missing or destroyed one.
StaticValue StaticText(const Object* object);

template <class T>
StaticValue StaticText(const Handle<T>& handle) {
    return StaticText(static_cast<const Object*>(handle.Get()));
}

// A class's handle on its one live instance, or on an object it keeps.
template <class T>
StaticProperty HandleProperty(std::string_view name, const Handle<T>& handle) {
    return {name, [&handle] { return StaticText(handle); }};
}

} // namespace peldram
