/*
 * Gives the table handle its checked way onto the stack and the accesses that need no template.
 * MakeGuard refuses a handle without a table, and Count and View reach the table through the guard
 * that starts from it.
 */
#include "script/bridge/LuaRgsTableX.h"

#include <cmath>

namespace peldram {

using namespace LuaRgsHelper;

namespace {

LuaRef NewTable() {
    lua_newtable(State());
    return LuaRef::Pop(State());
}

} // namespace

LuaRgsTableX::LuaRgsTableX() : LuaRef(NewTable()) {}

int LuaRgsTableX::MakeGuard() const {
    if (!*this)
        throw std::runtime_error("[LuaRgsTableX] null data");
    Push();
    if (!IsTable(-1)) {
        lua_pop(State(), 1);
        throw std::runtime_error("[LuaRgsTableX] bad table type");
    }
    // The pushed table counts in the top: with 3 values there before, the top is 4 and the result
    // 3.
    return lua_gettop(State()) - 1;
}

int LuaRgsTableX::Count() const {
    return Guard([L = State()] {
        int count = 0;
        for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1))
            ++count;
        return count;
    });
}

std::optional<std::vector<std::pair<HostValue, HostValue>>> LuaRgsTableX::View() const {
    return *this ? std::optional(ToList()) : std::nullopt;
}

void LuaRgsTableX::StorePair() {
    if (IsNil(-2) || (lua_type(State(), -2) == LUA_TNUMBER && std::isnan(Get<double>(-2))))
        throw std::invalid_argument("[LuaRgsTableX] a key cannot be nil or NaN");
    lua_rawset(State(), -3);
}

} // namespace peldram
