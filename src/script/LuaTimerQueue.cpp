/*
 * Ties a script table's lifetime to a component: the table is made with the component, and its
 * clean-up function runs while the script state can still be called.
 */
#include "script/LuaTimerQueue.h"

#include "core/settings/GameGlobal.h"
#include "platform/engine/objects/Fields.h"
#include "script/bridge/LuaRgsTableX.h"

namespace peldram {

const Type& LuaTimerQueue::StaticType() {
    static const Type type = Describe<LuaTimerQueue, Component>("GameMod.LuaTimerQueue").Build();
    return type;
}

LuaTimerQueue::LuaTimerQueue() : mTable(LuaToAddonMgr::IsInit() ? LuaRgsTableX() : LuaRef()) {}

void LuaTimerQueue::OnDestroyed() {
    // Emptying the member first means that Table() is already empty for a clean-up that looks at
    // it.
    const LuaRgsTableX table(std::exchange(mTable, {}));
    if (!table || GameGlobal::Current().IsAppExit || LuaToAddonMgr::IsUnload())
        return;
    if (const LuaRef cleanUp = table.GetValue<LuaRef>(1)) {
        LuaState::PushTraceback(LuaToAddonMgr::m_L);
        LuaRgsHelper::Put(cleanUp, table);
        LuaToAddonMgr::CallFunction(1);
    }
}

} // namespace peldram
