// Turns each frame's touches, mouse and keys into the events of PointerReceiver. Receivers may do anything meanwhile:
// whatever is destroyed or deactivated simply hears no more.
#pragma once

#include "platform/toolkit/input/HitTester.h"
#include "platform/toolkit/input/PointerReceiver.h"

namespace peldram {

class PointerDispatcher : public Service<PointerDispatcher> {
public:
    void Dispatch();

    Pointer* CurrentPointer() const { return mCurrent; }
    const PointerHit& LastHit() const { return mLastHit; }
    Handle<GameObject> Selected() const { return mSelected; }
    void Select(Handle<GameObject> object);

private:
    // A pointer from its press to its release.
    struct Contact : Pointer {
        Handle<UICamera> camera;
        Vector2 pressPosition{};
        bool dragging = false;
        bool strayed = false;
        Handle<GameObject> draggedOver;
    };

    void Follow(int id, Vector2 position, TouchPhase phase);
    void FollowMouse();
    void Locate(Pointer& pointer, Vector2 position);
    void Press(Contact& contact);
    void Move(Contact& contact);
    void DragOver(Contact& contact, Handle<GameObject> object);
    void Release(Contact& contact, bool canceled);
    void Click(Handle<GameObject> object);
    void Hover(Handle<GameObject> object);
    void UpdateTooltip();
    void SendKeys();

    template <class... Params, class... Args>
    void Notify(Handle<GameObject> object, void (PointerReceiver::*event)(Params...), const Args&... args);

    std::vector<Contact> mContacts;
    // The mouse between presses. It hovers only once it has moved, so that a touch screen has no phantom pointer.
    Pointer mMouse;
    bool mHasMouse = false;
    Pointer* mCurrent = nullptr;
    PointerHit mLastHit;

    Handle<GameObject> mSelected;
    Handle<GameObject> mHovered;
    Handle<GameObject> mLastClicked;
    double mLastClickTime = 0;
    Handle<GameObject> mRestedOn;
    double mRestingSince = 0;
    bool mShowsTooltip = false;
};

} // namespace peldram
