// Hands its object's pointer events to callbacks, for code that is not a component of that object.
#pragma once

#include "platform/toolkit/input/PointerReceiver.h"

namespace peldram {

// The receiver's overrides each hand their own slot to Raise, which calls it with the listener's
// object first and the event's arguments after it. A slot holds a single callback, so assigning a
// second one replaces the first.
class UIEventListener : public Component, public PointerReceiver {
public:
    PELDRAM_TYPE

    template <class... Args>
    using Slot = std::function<void(Handle<GameObject> object, Args...)>;

    // The object's listener, added if need be.
    static Handle<UIEventListener> Get(GameObject& object) { return object.GetOrAddComponent<UIEventListener>(); }

    // Empties every slot but onSubmit.
    void ClearPointerSlots();

    Slot<bool> onHover;
    Slot<bool> onPress;
    Slot<bool> onSelect;
    // Even a slot without arguments passes the object, so a click callback takes one parameter and
    // a hover callback two.
    Slot<> onClick;
    Slot<> onDoubleClick;
    Slot<> onDragStart;
    Slot<Vector2> onDrag;
    Slot<> onDragEnd;
    Slot<Handle<GameObject>> onDragOver;
    Slot<Handle<GameObject>> onDragOut;
    Slot<Handle<GameObject>> onDrop;
    Slot<float> onScroll;
    Slot<bool> onTooltip;
    Slot<Key> onKey;
    Slot<> onSubmit;

private:
    // By value, since a callback may replace itself.
    template <class... Args>
    void Raise(Slot<Args...> slot, Args... args) {
        // Calling an empty std::function throws, so an unset slot is skipped. A disabled listener
        // drops the event; it is not kept for later.
        if (slot && IsEnabled())
            slot(gameObject(), args...);
    }

    // The argument types are deduced from both the slot and the event, so a slot whose type
    // differs from its event's does not compile.
    void OnHover(bool over) override { Raise(onHover, over); }
    void OnPress(bool pressed) override { Raise(onPress, pressed); }
    void OnSelect(bool selected) override { Raise(onSelect, selected); }
    void OnClick() override { Raise(onClick); }
    void OnDoubleClick() override { Raise(onDoubleClick); }
    void OnDragStart() override { Raise(onDragStart); }
    void OnDrag(Vector2 delta) override { Raise(onDrag, delta); }
    void OnDragEnd() override { Raise(onDragEnd); }
    void OnDragOver(Handle<GameObject> dragged) override { Raise(onDragOver, dragged); }
    void OnDragOut(Handle<GameObject> dragged) override { Raise(onDragOut, dragged); }
    void OnDrop(Handle<GameObject> dragged) override { Raise(onDrop, dragged); }
    void OnScroll(float delta) override { Raise(onScroll, delta); }
    void OnTooltip(bool show) override { Raise(onTooltip, show); }
    void OnKey(Key key) override { Raise(onKey, key); }
    void OnSubmit() override { Raise(onSubmit); }
};

} // namespace peldram
