// Lets a script read and set its one handler in a widget's list of event delegates.
#pragma once

#include "platform/toolkit/EventDelegate.h"
#include "script/bridge/Calls.h"

namespace peldram::LuaRgsHelper {

class LuaEventDelegate final : public EventDelegate, public PlainObject {
public:
    LuaEventDelegate() : EventDelegate([this] { luaDelegate.Invoke(); }) {}
    LuaEventDelegate(const LuaEventDelegate&) = delete;
    LuaEventDelegate& operator=(const LuaEventDelegate&) = delete;

    static const Type& StaticType();
    const Type& GetType() const override { return StaticType(); }

    ConvertionDelegateV<> luaDelegate;
};

// The list's script entry; one without a function is added when there is none.
std::shared_ptr<LuaEventDelegate> EventDelegate_Get(EventDelegateList& list);
int EventDelegate_Put(EventDelegateList& list);
// For a property setter: a function at position 3 becomes the handler, and nil removes it.
void EventDelegate_Set(EventDelegateList& list);

// The accessors of a property that stands for a list of the component C.
template <class C>
struct ConvertionEventDelegate {
    int Get() const { return EventDelegate_Put(getter(Require<C>(1))); }

    int Set() const {
        EventDelegate_Set(getter(Require<C>(1)));
        return 0;
    }

    std::function<EventDelegateList&(C&)> getter;
};

} // namespace peldram::LuaRgsHelper
