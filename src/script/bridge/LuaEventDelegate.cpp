/*
 * Reuses one script entry per list: the getter finds it or adds an empty one, and the setter
 * refills or removes it.
 */
#include "script/bridge/LuaEventDelegate.h"

namespace peldram::LuaRgsHelper {

const Type& LuaEventDelegate::StaticType() {
    static const Type type("LuaEventDelegate", nullptr);
    return type;
}

std::shared_ptr<LuaEventDelegate> EventDelegate_Get(EventDelegateList& list) {
    std::shared_ptr<LuaEventDelegate> entry = list.FindFirst<LuaEventDelegate>();
    if (!entry) {
        entry = std::make_shared<LuaEventDelegate>();
        list.Add(entry);
    }
    return entry;
}

int EventDelegate_Put(EventDelegateList& list) {
    return Put(EventDelegate_Get(list));
}

void EventDelegate_Set(EventDelegateList& list) {
    // A second function replaces the first inside the same entry, so handlers do not pile up in
    // the list.
    if (LuaFunction function = Get<LuaFunction>(3))
        EventDelegate_Get(list)->luaDelegate.m_function = std::move(function);
    else if (const auto entry = list.FindFirst<LuaEventDelegate>())
        list.Remove(*entry);
}

} // namespace peldram::LuaRgsHelper
