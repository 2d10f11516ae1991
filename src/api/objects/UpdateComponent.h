// Calls a script function in every frame, for an object that has no script module of its own.
#pragma once

#include "platform/binding/LuaRef.h"
#include "platform/engine/scene/GameObject.h"

namespace peldram {

class UpdateComponent final : public Component {
public:
    PELDRAM_TYPE

    static Handle<UpdateComponent> CheckArg(GameObject& go) { return go.GetOrAddComponent<UpdateComponent>(); }

    // One that fails is logged, and called again in the next frame.
    LuaFunction fnUpdate;

private:
    void OnFrame() override { fnUpdate.Call(); }
    void OnDestroyed() override { fnUpdate.Dispose(); }
};

} // namespace peldram
