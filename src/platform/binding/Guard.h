// The border between Lua's errors and the host's. Lua is built as C++, so its errors are exceptions of its own that
// must pass through host code untouched: catch std::exception, never `...`, and put no noexcept on these paths.
#pragma once

#include <lua.hpp>

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace peldram {

// Raises a script error with exactly this text: no position is added and nothing is formatted.
[[noreturn]] void RaiseError(lua_State* L, std::string_view text);

// Raises a host failure as the script error `name : exception \n<what it says>`.
[[noreturn]] void RaiseFailure(lua_State* L, std::string_view name, const std::exception& failure);

// Runs the body of a host function. Left to itself, Lua would swallow a host exception and lose its message.
template <class Body>
int Guarded(lua_State* L, std::string_view name, Body&& body) {
    try {
        return body();
    } catch (const std::exception& failure) {
        RaiseFailure(L, name, failure);
    }
}

// Puts the stack back to the height it had. While an exception passes it does nothing, because a script error's value
// is on top of the stack and the protected call that catches it restores the height itself.
class [[nodiscard]] StackGuard {
public:
    explicit StackGuard(lua_State* L) : mState(L), mTop(lua_gettop(L)) {}
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;

    ~StackGuard() {
        if (std::uncaught_exceptions() == mExceptions)
            lua_settop(mState, mTop);
    }

    int Top() const { return mTop; }

private:
    lua_State* mState;
    int mTop;
    int mExceptions = std::uncaught_exceptions();
};

// Runs `body` and then sets the stack to the height `top`. Unlike a StackGuard it does so after a host exception too.
template <class Body>
auto KeepingStack(lua_State* L, int top, Body&& body) {
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            lua_settop(L, top);
        } else {
            auto result = body();
            lua_settop(L, top);
            return result;
        }
    } catch (const std::exception&) {
        lua_settop(L, top);
        throw;
    }
}

template <class Body>
auto KeepingStack(lua_State* L, Body&& body) {
    return KeepingStack(L, lua_gettop(L), body);
}

} // namespace peldram
