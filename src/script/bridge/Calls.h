// Calls from the host into script functions. They run under protection with a traceback, log a failure, and leave the
// stack as they found it. A function may drop or replace its own handle while it runs.
#pragma once

#include "script/bridge/Converters.h"

#include <functional>

namespace peldram::LuaRgsHelper {

// Pushes the traceback handler and the function, and returns the height before them. The caller pushes the arguments.
int PCallCreate(lua_State* L, const LuaFunction& function);
// Leaves `results` values on top, nils after a failure; the caller reads them and sets the height back to `top`.
void PCall(lua_State* L, int top, int args, int results);
// Without results; the height is `top` again.
void PCall(lua_State* L, int top, int args);

template <class R>
auto PCall(lua_State* L, int top, int args) {
    PCall(L, top, args, 1);
    return KeepingStack(L, top, [] { return SafeGet<R>(-1); });
}

// A failure reads as nil does.
template <class R, class... Args>
auto RCall(const LuaFunction& function, const Args&... args) {
    const int top = PCallCreate(State(), function);
    return PCall<R>(State(), top, Put(args...));
}

template <class First, class... Rest>
void VCall(const LuaFunction& function, const First& first, const Rest&... rest) {
    const int top = PCallCreate(State(), function);
    PCall(State(), top, Put(first, rest...));
}

// Unlike the others, this one reports a failure by throwing LuaScriptException.
inline void VCall(const LuaFunction& function) {
    function.Call();
}

// A script function as a host callback. It does nothing without a function, and passes a Vector2 as two numbers.
template <class... Params>
struct ConvertionDelegateV {
    void Invoke(const Params&... params) const {
        if (!m_function)
            return;
        if constexpr (sizeof...(Params) == 0) {
            VCall(m_function);
        } else {
            const int top = PCallCreate(State(), m_function);
            (PutArgument(params), ...);
            PCall(State(), top, lua_gettop(State()) - top - 2);
        }
    }

    void operator()(const Params&... params) const { Invoke(params...); }

    LuaFunction m_function;

private:
    static void PutArgument(const Vector2& vector) { Put(vector.x, vector.y); }
    static void PutArgument(const auto& value) { Put(value); }
};

// Empty for an empty handle.
template <class... Params>
std::function<void(Params...)> MakeDelegateV(LuaFunction function) {
    if (!function)
        return nullptr;
    return ConvertionDelegateV<Params...>{std::move(function)};
}

} // namespace peldram::LuaRgsHelper
