// Turns the device's touches or, when there are none, the mouse buttons into calls on the registered handlers, and
// remembers which of them took each finger. Handlers may register and unregister from inside any call.
#pragma once

#include "core/Service.h"
#include "core/lists/SafeList.h"
#include "platform/engine/scene/Component.h"
#include "ui/touch/ITouchEvent.h"

#include <map>

namespace peldram {

class TouchInputProvider final : public Component {
public:
    PELDRAM_TYPE

    using Handler = std::shared_ptr<ITouchEvent>;

    // Apart from the component, so that handlers can register before it exists.
    class Registry : public Service<Registry> {
        friend class TouchInputProvider;

        struct TouchItem {
            Handler ev;
            // The handler holds the finger's present touch.
            bool bStart = false;
        };

        using TouchItems = SafeList<std::shared_ptr<TouchItem>>;

        SafeList<Handler> mTouchEvents;
        // By finger, in the order in which the handlers first took it.
        std::map<int, TouchItems> mTouchItems;
    };

    static constinit inline Handle<TouchInputProvider> instance;

    static void Init();
    static void RegisterTouch(const Handler& e);
    static void UnregisterTouch(Handler e);

private:
    using TouchItem = Registry::TouchItem;
    using TouchItems = Registry::TouchItems;

    void OnFrame() override;

    static void DispatchTouches();
    static void DispatchMouse();
    static void Begin(int finger, Vector2 pos);
    static void Move(int finger, Vector2 pos);
    static void End(int finger, Vector2 pos);
    static std::shared_ptr<TouchItem> GetTouchItem(const TouchItems& list, const Handler& e);
};

} // namespace peldram
