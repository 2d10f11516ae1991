// Gives a scene object a script table, and calls that table's first element with it when the object is destroyed.
#pragma once

#include "platform/binding/LuaRef.h"
#include "platform/engine/scene/Component.h"

namespace peldram {

class LuaTimerQueue final : public Component {
public:
    PELDRAM_TYPE

    LuaTimerQueue();

    // Empty once the clean-up has run.
    const LuaRef& Table() const { return mTable; }

private:
    void OnDestroyed() override;

    LuaRef mTable;
};

} // namespace peldram
