// The listener that holds an object's script handlers. Each slot owns its script function, so replacing or emptying
// the slot releases it.
#pragma once

#include "platform/toolkit/input/UIEventListener.h"

namespace peldram {

class VexaScriptListener final : public UIEventListener {
public:
    PELDRAM_TYPE

    // The object's listener, added if need be.
    static Handle<VexaScriptListener> GetScript(GameObject& go) { return go.GetOrAddComponent<VexaScriptListener>(); }

private:
    void OnDestroyed() override { ClearPointerSlots(); }
};

} // namespace peldram
