// A number that scripts attach to an object, such as which level a button stands for.
#pragma once

#include "platform/engine/scene/GameObject.h"

namespace peldram {

class GameIndexComponent final : public Component {
public:
    PELDRAM_TYPE

    // The object's index, added if need be.
    static Handle<GameIndexComponent> CheckArg(GameObject& go) { return go.GetOrAddComponent<GameIndexComponent>(); }

    int gameId = 0;
};

} // namespace peldram
