// Script handlers by integer event id, for host code to call.
#pragma once

#include "core/Service.h"
#include "script/bridge/Converters.h"

#include <unordered_map>

namespace peldram {

class LuaGlobalEvent : public Service<LuaGlobalEvent> {
public:
    // Replaces the handler of that id. Whether it can be called shows only when the event is raised.
    static void Insert(int id, LuaRef handler) { Current().m_luaHandlers[id] = std::move(handler); }
    static void Unload() { Current().m_luaHandlers.clear(); }

    // An id without a handler is ignored; a handler's failure is logged.
    template <class... Args>
    static void CallEvent(int id, const Args&... args) {
        if (!LuaToAddonMgr::IsInit())
            return;
        KeepingStack(LuaToAddonMgr::m_L, [&] {
            if (CheckFn(id))
                LuaToAddonMgr::CallFunction(LuaRgsHelper::Put(args...));
        });
    }

    // Pushes the traceback handler and the event's handler, if there is one.
    static bool CheckFn(int id) {
        const auto found = Current().m_luaHandlers.find(id);
        if (found == Current().m_luaHandlers.end())
            return false;
        LuaState::PushTraceback(LuaToAddonMgr::m_L);
        found->second.Push(LuaToAddonMgr::m_L);
        return true;
    }

private:
    std::unordered_map<int, LuaRef> m_luaHandlers;
};

} // namespace peldram
