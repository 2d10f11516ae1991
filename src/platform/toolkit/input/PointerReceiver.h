// A second base for components that want the pointer events of their object's collider. Every receiver on an active
// object gets them, enabled or not. UICamera::CurrentPointer tells which pointer it is.
//
// A tap is:   press(true), select(true), press(false), click, and a double click if it is the second.
// A drag is:  press(true), select(true), drag start, drag..., drag end, press(false), and then a drop or a click.
#pragma once

#include "platform/engine/Input.h"
#include "platform/engine/scene/GameObject.h"

namespace peldram {

class PointerReceiver {
public:
    virtual void OnHover(bool /*over*/) {}
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnDragStart() {}
    // In screen pixels. The first includes the travel before the drag started.
    virtual void OnDrag(Vector2 /*delta*/) {}
    virtual void OnDragEnd() {}
    // A pointer that drags another object enters this one, leaves it, or is released over it.
    virtual void OnDragOver(Handle<GameObject> /*dragged*/) {}
    virtual void OnDragOut(Handle<GameObject> /*dragged*/) {}
    virtual void OnDrop(Handle<GameObject> /*dragged*/) {}
    // A tenth for each notch of the wheel; up is positive.
    virtual void OnScroll(float /*delta*/) {}
    // A pointer has rested on it for a second, or has stopped doing so.
    virtual void OnTooltip(bool /*show*/) {}
    // While it is selected. Return is followed by a submit.
    virtual void OnKey(Key /*key*/) {}
    virtual void OnText(const std::string& /*typed*/) {}
    virtual void OnSubmit() {}

protected:
    ~PointerReceiver() = default;
};

} // namespace peldram
