/*
 * Polls the input once a frame and sorts it into Begin, Move and End for each finger. Begin offers
 * a touch to the registered handlers and records those that accept in the finger's list; Move and
 * End go by that list alone. An item outlives its touch, and its bStart tells whether the handler
 * is holding the finger now. The lists live in the Registry service, so all the functions here
 * share them without needing the component.
 */
#include "ui/touch/TouchInputProvider.h"

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/objects/Fields.h"

namespace peldram {

const Type& TouchInputProvider::StaticType() {
    static const Type type = Describe<TouchInputProvider, Component>("TouchInputProvider").Build();
    return type;
}

void TouchInputProvider::Init() {
    // Calling it again while the manager exists does nothing.
    if (!instance)
        instance = Application::CreateManager<TouchInputProvider>("TouchInputProvider");
}

void TouchInputProvider::RegisterTouch(const Handler& e) {
    SafeList<Handler>& handlers = Registry::Current().mTouchEvents;
    // Null is ignored, and a handler that registers twice is still called once.
    if (e && !handlers.Contains(e))
        handlers.Add(e);
}

// Taken by value, because the argument may refer to the list's own entry, which the removal drops
// while the handler is still needed below.
void TouchInputProvider::UnregisterTouch(Handler e) {
    Registry& registry = Registry::Current();
    registry.mTouchEvents.Remove(e);
    // The handler is taken off all fingers, so a touch that it holds ends for it without an
    // OnTouchEnd.
    for (auto& [finger, items] : registry.mTouchItems)
        items.Remove(GetTouchItem(items, e));
}

std::shared_ptr<TouchInputProvider::TouchItem> TouchInputProvider::GetTouchItem(const TouchItems& list,
                                                                                const Handler& e) {
    const auto* found = list.FindIf([&](const auto& item) { return item->ev == e; });
    return found ? *found : nullptr;
}

// When a handler throws, the engine logs it and the rest of this frame's dispatch is skipped.
void TouchInputProvider::OnFrame() {
    if (Registry::Current().mTouchEvents.IsEmpty())
        return;
    // Mouse buttons share the numbers 0, 1 and 2 with the fingers, so they are read only when
    // there are no touches.
    if (Input::Touches().empty())
        DispatchMouse();
    else
        DispatchTouches();
}

void TouchInputProvider::DispatchTouches() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began)
            Begin(touch.fingerId, touch.position);
        else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            End(touch.fingerId, touch.position);
        else
            Move(touch.fingerId, touch.position);
    }
}

void TouchInputProvider::DispatchMouse() {
    for (int button = 0; button < Input::kMouseButtons; ++button) {
        // Tested before the held state, so the first frame of a press is a beginning and not a
        // move.
        if (Input::WasMousePressed(button))
            Begin(button, Input::MousePosition());
        else if (Input::IsMouseHeld(button))
            Move(button, Input::MousePosition());
        else
            End(button, Input::MousePosition());
    }
}

void TouchInputProvider::Begin(int finger, Vector2 pos) {
    Registry& registry = Registry::Current();
    // Creates the finger's list on first use. The reference stays valid when a handler's answer
    // adds other fingers, since a map does not move its entries.
    TouchItems& items = registry.mTouchItems[finger];
    registry.mTouchEvents.ForEach([&](const Handler& handler) {
        // One that unregistered while it answered must hear no more.
        if (!handler->OnTouchBegin(finger, pos) || !registry.mTouchEvents.Contains(handler))
            return;
        // A handler that took this finger before gets its old item back, which keeps its place in
        // the order and avoids a second call for each move.
        if (const auto item = GetTouchItem(items, handler))
            item->bStart = true;
        else
            items.Add(std::make_shared<TouchItem>(TouchItem{handler, true}));
    });
}

void TouchInputProvider::Move(int finger, Vector2 pos) {
    Registry::Current().mTouchItems[finger].ForEach([&](const auto& item) {
        // Passes over handlers whose touch has ended and those that have not taken the present
        // one.
        if (item->bStart)
            item->ev->OnTouchMove(finger, pos);
    });
}

void TouchInputProvider::End(int finger, Vector2 pos) {
    Registry::Current().mTouchItems[finger].ForEach([&](const auto& item) {
        // The mark is cleared before the call, so the end is delivered once, even if the handler
        // causes another End from inside it.
        if (std::exchange(item->bStart, false))
            item->ev->OnTouchEnd(finger, pos);
    });
}

} // namespace peldram
