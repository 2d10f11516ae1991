// What the managers of ads, analytics and consent have in common: each is the one component of its kind, on an object
// of its own name under the application object.
#pragma once

#include "platform/engine/Application.h"

namespace peldram {

template <class Manager>
class PluginManager : public Component {
public:
    static constinit inline Handle<Manager> mInstance;

    // Does nothing when the manager exists.
    static void Init() {
        if (!mInstance)
            mInstance = Application::CreateManager<Manager>(std::string(Manager::StaticType().Name()));
    }

    static Handle<GameObject> GetGameObject() { return mInstance ? &mInstance->gameObject() : nullptr; }
};

} // namespace peldram
