// The metatables of host types. A member is a function or a property pair {getter, setter}; it is looked for in the
// type's metatable, then in that table's own metatable (the base type's), and so on.
#pragma once

#include "platform/engine/objects/Type.h"

struct lua_State;

namespace peldram {

// Pushes the type's own metatable, made empty on first use.
void PushTypeMetatable(lua_State* L, const Type& type);

// Turns the metatable on top of the stack into that of a script class: gives it the handlers for reading and assigning
// members, calling the class table, collection and text.
void InstallClassHandlers(lua_State* L);

// Pushes the type's metatable and returns true, if the type has a script class.
bool PushClassMetatable(lua_State* L, const Type& type);

// Pushes the metatable of the type's script class, or else of its nearest base's, or else one without members.
void PushNearestMetatable(lua_State* L, const Type& type);

} // namespace peldram
