// The one door from scripts into the host. Every published host function is an entry of this table, reached through
// one native function that makes the caller's thread the current state and turns exceptions into script errors.
#pragma once

#include "core/Service.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace peldram {

// Takes the calling state and returns how many results it has pushed.
using HostFunction = std::function<int(lua_State*)>;

class SafeCall : public Service<SafeCall> {
public:
    // Makes a state the current one for its lifetime.
    class GuardL {
    public:
        explicit GuardL(lua_State* L);
        GuardL(const GuardL&) = delete;
        GuardL& operator=(const GuardL&) = delete;
        ~GuardL();

    private:
        lua_State* mPrevious;
    };

    // Adds an entry and returns its index, from 1.
    static int Make(std::string_view name, HostFunction function);
    // Pushes the closure of an entry, or nil for index 0. The top `upCount` values become its upvalues from 2 on.
    static void PushClosure(int index, int upCount = 0);
    static void Push(std::string_view name, HostFunction function, int upCount = 0);

private:
    struct Info {
        std::string name;
        HostFunction function;
    };

    static int Call(lua_State* L);

    // An entry must hold still while it runs, and it may add others.
    std::vector<std::unique_ptr<Info>> mCacheInfos;
};

// For states other than the current one.
struct LuaRaw {
    static void PushFunction(lua_State* L, std::string_view name, HostFunction function);
    // Returns a registry reference to the function.
    static int CacheFunction(lua_State* L, std::string_view name, HostFunction function);
};

} // namespace peldram
