/*
 * Follows each finger and mouse button as a contact, from press to release, and tells receivers
 * what happens to it. Touches and buttons both go through Follow, which locates the pointer by a
 * hit test and then presses, moves or releases the contact. The mouse between presses is located
 * separately and drives hovering and scrolling. Tooltips and keys come last in a frame, so they
 * see the contacts and the selection that its presses have left.
 */
#include "platform/toolkit/input/PointerDispatcher.h"

#include "core/Log.h"
#include "core/ScopeExit.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace peldram {
namespace {

constexpr double kDoubleClickSeconds = 0.35;
constexpr double kTooltipSeconds = 1;
constexpr float kScrollPerNotch = 0.1f;

} // namespace

// Receivers are visited by age rather than by place, so that one may add or remove components, and no list is copied.
template <class... Params, class... Args>
void PointerDispatcher::Notify(Handle<GameObject> object, void (PointerReceiver::*event)(Params...),
                               const Args&... args) {
    if (!object || !object->IsActiveInHierarchy())
        return;
    // Components added during delivery have greater generations and are left out. With generations
    // 3, 5 and 9, if 3 removes 5 and adds 12, then 9 is visited next and 12 ends the loop.
    const std::uint32_t newest = object->Components().back()->Id().generation;
    for (std::uint32_t done = 0; object && object->IsActiveInHierarchy();) {
        // Fetched anew on each turn, since the last receiver may have changed the list and left an
        // old span dangling.
        const std::span<Component* const> components = object->Components();
        const auto next =
            std::ranges::find_if(components, [&](Component* each) { return each->Id().generation > done; });
        if (next == components.end() || (done = (*next)->Id().generation) > newest)
            return;
        // A standard exception from one receiver is logged, and the remaining ones still get the
        // event.
        try {
            if (auto* receiver = dynamic_cast<PointerReceiver*>(*next))
                (receiver->*event)(args...);
        } catch (const std::exception& e) {
            EngineLog::Exception(e);
        }
    }
}

void PointerDispatcher::Dispatch() {
    // An inactive selection is dropped without OnSelect(false).
    if (mSelected && !mSelected->IsActiveInHierarchy())
        mSelected = {};
    for (const Touch& touch : Input::Touches())
        Follow(touch.fingerId, touch.position, touch.phase);
    FollowMouse();
    UpdateTooltip();
    SendKeys();
}

void PointerDispatcher::FollowMouse() {
    const Vector2 position = Input::MousePosition();
    bool busy = false;
    for (int button = 0; button < Input::kMouseButtons; ++button) {
        // Buttons 0, 1 and 2 become -1, -2 and -3, which keeps them apart from the fingers.
        const int id = Pointer::kLeftButton - button;
        if (Input::WasMousePressed(button))
            Follow(id, position, TouchPhase::Began);
        else if (Input::WasMouseReleased(button))
            Follow(id, position, TouchPhase::Ended);
        else if (Input::IsMouseHeld(button))
            Follow(id, position, TouchPhase::Moved);
        busy |= Input::IsMouseHeld(button);
    }

    // Stays true once set. The position is compared with the last one located here, not with that
    // of a button's contact.
    mHasMouse |= position != mMouse.position || Input::WheelDelta() != 0;
    // While a button is held or a finger is down, the mouse neither hovers nor scrolls.
    if (!mHasMouse || busy || !Input::Touches().empty())
        return;
    const ScopeExit done([this] { mCurrent = nullptr; });
    Locate(mMouse, position);
    Hover(mMouse.hovered);
    if (Input::WheelDelta() != 0)
        Notify(mMouse.hovered, &PointerReceiver::OnScroll, Input::WheelDelta() * kScrollPerNotch);
}

void PointerDispatcher::Follow(int id, Vector2 position, TouchPhase phase) {
    // A button whose release was never reported.
    if (phase == TouchPhase::Began)
        Follow(id, position, TouchPhase::Canceled);

    auto contact = std::ranges::find(mContacts, id, &Contact::id);
    if (contact == mContacts.end()) {
        // Moves and releases without a known press are ignored; this also ends the cancel above
        // when there was nothing to cancel.
        if (phase != TouchPhase::Began)
            return;
        contact = mContacts.insert(contact, {{.id = id, .position = position}});
    }

    // The contact may be erased below, so the pointer to it must not outlive this call.
    const ScopeExit done([this] { mCurrent = nullptr; });
    Locate(*contact, position);
    if (phase == TouchPhase::Began)
        return Press(*contact);

    // The hit test may have named another camera, but a contact belongs to the one it was pressed
    // through.
    if (contact->camera)
        mLastHit.camera = contact->camera;
    // A release also carries a position, so its last stretch of travel is counted before deciding
    // between drop and click.
    if (phase != TouchPhase::Canceled)
        Move(*contact);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        Release(*contact, phase == TouchPhase::Canceled);
        mContacts.erase(contact);
    }
}

void PointerDispatcher::Locate(Pointer& pointer, Vector2 position) {
    const PointerHit hit = HitTester::Current().HitTest(position);
    // Over nothing the last point is kept.
    mLastHit = {hit.object, hit.object ? hit.point : mLastHit.point, hit.camera};
    mCurrent = &pointer;
    pointer.lastPosition = std::exchange(pointer.position, position);
    pointer.hovered = hit.object;
}

void PointerDispatcher::Press(Contact& contact) {
    contact.pressed = contact.hovered;
    contact.camera = mLastHit.camera;
    contact.pressPosition = contact.position;
    // Remembered before the event, to tell whether a receiver changed the selection. A press on
    // nothing has a null object and so clears it.
    const Handle<GameObject> selectedBefore = mSelected;
    Notify(contact.pressed, &PointerReceiver::OnPress, true);
    // A receiver that has selected something knows better.
    if (mSelected == selectedBefore)
        Select(contact.pressed);
}

void PointerDispatcher::Move(Contact& contact) {
    if (contact.position == contact.lastPosition || !contact.camera)
        return;
    contact.totalDelta = contact.position - contact.pressPosition;
    const float travel = glm::length(contact.totalDelta);
    // Never reset during the contact, so coming back to the start does not restore a click.
    contact.strayed |= travel > contact.camera->clickThreshold;

    Vector2 delta = contact.position - contact.lastPosition;
    if (!contact.dragging) {
        // With a threshold of 6, a press at x = 100 that moves to 104 and then 109 starts its drag
        // at 109.
        if (travel <= contact.camera->dragThreshold || !contact.pressed)
            return;
        contact.dragging = true;
        // The whole travel goes into the first delta: 9 in that case rather than 5, so the dragged
        // object does not lag behind.
        delta = contact.totalDelta;
        Notify(contact.pressed, &PointerReceiver::OnDragStart);
    }
    Notify(contact.pressed, &PointerReceiver::OnDrag, delta);
    // The pressed object is not a target for itself.
    DragOver(contact, contact.hovered == contact.pressed ? Handle<GameObject>() : contact.hovered);
}

void PointerDispatcher::DragOver(Contact& contact, Handle<GameObject> object) {
    if (object == contact.draggedOver)
        return;
    Notify(std::exchange(contact.draggedOver, object), &PointerReceiver::OnDragOut, contact.pressed);
    Notify(object, &PointerReceiver::OnDragOver, contact.pressed);
}

void PointerDispatcher::Release(Contact& contact, bool canceled) {
    // Clearing what is hovered lets receivers see a cancelled pointer as over nothing.
    if (canceled)
        mLastHit.object = contact.hovered = {};
    // Whatever was dragged over hears OnDragOut before it may hear OnDrop.
    DragOver(contact, {});
    if (contact.dragging)
        Notify(contact.pressed, &PointerReceiver::OnDragEnd);
    Notify(contact.pressed, &PointerReceiver::OnPress, false);
    if (canceled || !contact.pressed)
        return;

    using enum ClickNotification;
    // A drag that ends over nothing comes here too: the null target hears nothing, and the pressed
    // object gets no click. A drag that ends on its own object may still click.
    if (contact.dragging && contact.hovered != contact.pressed)
        Notify(contact.hovered, &PointerReceiver::OnDrop, contact.pressed);
    else if (contact.clickNotification == Always || (contact.clickNotification == BasedOnDelta && !contact.strayed))
        Click(contact.pressed);
}

void PointerDispatcher::Click(Handle<GameObject> object) {
    // Clicks on one object at 1.0, 1.2 and 1.4 seconds give a double click at 1.2 alone, because
    // that one clears mLastClicked.
    const bool isSecond = object == mLastClicked && Time::Unscaled() - mLastClickTime < kDoubleClickSeconds;
    // A third click starts a new pair.
    mLastClicked = isSecond ? Handle<GameObject>() : object;
    mLastClickTime = Time::Unscaled();
    Notify(object, &PointerReceiver::OnClick);
    if (isSecond)
        Notify(object, &PointerReceiver::OnDoubleClick);
}

void PointerDispatcher::Hover(Handle<GameObject> object) {
    if (object == mHovered)
        return;
    // The new object is stored before the old one is told, so nested calls already see it.
    Notify(std::exchange(mHovered, object), &PointerReceiver::OnHover, false);
    Notify(object, &PointerReceiver::OnHover, true);
}

void PointerDispatcher::Select(Handle<GameObject> object) {
    if (object == mSelected)
        return;
    Notify(std::exchange(mSelected, object), &PointerReceiver::OnSelect, false);
    // The receiver that was just deselected may have selected something else, in which case this
    // object is no longer the one to tell.
    if (mSelected == object)
        Notify(object, &PointerReceiver::OnSelect, true);
}

void PointerDispatcher::UpdateTooltip() {
    Handle<GameObject> restedOn = mHovered;
    // The oldest contact takes precedence over the hovering mouse, and a drag counts as resting on
    // nothing, which hides the tooltip.
    if (!mContacts.empty())
        restedOn = mContacts.front().dragging ? Handle<GameObject>() : mContacts.front().pressed;

    if (restedOn != mRestedOn) {
        // The old object must be told before mRestedOn is overwritten.
        if (std::exchange(mShowsTooltip, false))
            Notify(mRestedOn, &PointerReceiver::OnTooltip, false);
        mRestedOn = restedOn;
        mRestingSince = Time::Unscaled();
    } else if (Time::Unscaled() - mRestingSince >= kTooltipSeconds && !std::exchange(mShowsTooltip, true)) {
        // Sent once per rest, as the flag is now set. With a rest from 10.0 it goes out in the
        // first frame at or after 11.0.
        Notify(restedOn, &PointerReceiver::OnTooltip, true);
    }
}

void PointerDispatcher::SendKeys() {
    // A copy, so that all input of this frame goes to one object even if a key changes the
    // selection.
    const Handle<GameObject> selected = mSelected;
    if (!selected)
        return;
    for (int code = 1; code <= static_cast<int>(Key::Menu); ++code) {
        if (Input::WasKeyPressed(Key(code)))
            Notify(selected, &PointerReceiver::OnKey, Key(code));
    }
    // Text goes before the submit, so that what was typed in the same frame is already in.
    if (!Input::TypedText().empty())
        Notify(selected, &PointerReceiver::OnText, Input::TypedText());
    if (Input::WasKeyPressed(Key::Return))
        Notify(selected, &PointerReceiver::OnSubmit);
}

} // namespace peldram
