#include "platform/binding/Guard.h"

#include <cstdlib>

namespace peldram {

void RaiseError(lua_State* L, std::string_view text) {
    lua_checkstack(L, 1);
    lua_pushlstring(L, text.data(), text.size());
    lua_error(L);
    std::abort(); // lua_error does not return, but is not declared that way.
}

void RaiseFailure(lua_State* L, std::string_view name, const std::exception& failure) {
    RaiseError(L, std::string(name) + " : exception \n" + failure.what());
}

} // namespace peldram
