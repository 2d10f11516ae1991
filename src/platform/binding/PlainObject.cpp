/*
 * Gives plain host objects their Types, each built on the first call.
 */
#include "platform/binding/PlainObject.h"

#include <lua.hpp>

namespace peldram {

const Type& TypeObject::StaticType() {
    static const Type type("Type", nullptr);
    return type;
}

const Type& HostArray::StaticType() {
    static const Type type("Array", nullptr);
    return type;
}

const Type& ByteArray::StaticType() {
    static const Type type("Byte[]", &HostArray::StaticType());
    return type;
}

void ByteArray::PushElement(lua_State* L, std::size_t index) const {
    // Without the cast, byte 0xFF would read as -1 where char is signed, not 255.
    lua_pushinteger(L, static_cast<unsigned char>(bytes[index]));
}

} // namespace peldram
