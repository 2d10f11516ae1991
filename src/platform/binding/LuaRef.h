// Handles that keep a script value alive for the host. Copies share one registry reference, which the last of them
// releases. A handle belongs to the state, never to the coroutine it was made in, and reads as empty once the state
// has closed.
#pragma once

#include <memory>
#include <stdexcept>

struct lua_State;

namespace peldram {

// A script's failure, as host code that called the script sees it.
class LuaScriptException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LuaRef {
public:
    static constexpr int kNone = -2;

    LuaRef() = default;
    // Refers to the value at that stack position; empty for nil.
    LuaRef(lua_State* L, int index);
    // Takes over a reference that luaL_ref made in the registry.
    static LuaRef Adopt(lua_State* L, int reference);
    // Refers to the value on top of the stack, and pops it.
    static LuaRef Pop(lua_State* L);

    explicit operator bool() const { return Main() != nullptr; }
    // Whether both refer to the same script value.
    bool operator==(const LuaRef& other) const;

    // 0 when empty.
    int Reference() const { return *this ? mSlot->reference : 0; }
    // L is any thread of the handle's state. An empty handle pushes nil.
    void Push(lua_State* L) const;
    // Lets go now; copies keep their hold.
    void Dispose() { mSlot.reset(); }

protected:
    lua_State* Main() const { return mSlot ? *mSlot->main : nullptr; }

private:
    struct Slot {
        ~Slot();

        std::shared_ptr<lua_State*> main;
        int reference = kNone;
    };

    std::shared_ptr<Slot> mSlot;
};

class LuaFunction : public LuaRef {
public:
    using LuaRef::LuaRef;

    // Calls without arguments and gives the truth of the last result; true when there is none. An empty handle calls
    // nothing. Throws LuaScriptException, with the traceback, when the function fails.
    bool Call() const;
};

class LuaTable : public LuaRef {
public:
    using LuaRef::LuaRef;
};

} // namespace peldram
