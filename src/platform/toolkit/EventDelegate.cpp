/*
 * Keeps callbacks in order and raises them, with at most one entry for each target. Add leaves an
 * existing entry alone, Put replaces it and Set replaces the whole list. A delegate whose target
 * is gone stays listed and counted until Invoke or another removal drops it.
 */
#include "platform/toolkit/EventDelegate.h"

#include "core/Log.h"

namespace peldram {

void EventDelegateList::Add(std::shared_ptr<EventDelegate> delegate) {
    // Delegates without a target match only themselves, so any number of them can be listed.
    const auto isSame = [&](const std::shared_ptr<EventDelegate>& other) {
        return other == delegate || (other->HasTarget() && other->mTarget == delegate->mTarget);
    };
    if (!mDelegates.FindIf(isSame))
        mDelegates.Add(std::move(delegate));
}

void EventDelegateList::Add(Handle<Object> target, std::function<void()> callback, bool oneShot) {
    Add(std::make_shared<EventDelegate>(std::move(callback), target, oneShot));
}

void EventDelegateList::Set(Handle<Object> target, std::function<void()> callback, bool oneShot) {
    // Has to come first, since Add would skip a target that is still listed.
    Clear();
    Add(target, std::move(callback), oneShot);
}

void EventDelegateList::Put(Handle<Object> target, std::function<void()> callback, bool oneShot) {
    // A null target removes nothing, so such a callback is simply added.
    mDelegates.RemoveIf(
        [&](const std::shared_ptr<EventDelegate>& other) { return other->HasTarget() && other->mTarget == target; });
    mDelegates.Add(std::make_shared<EventDelegate>(std::move(callback), target, oneShot));
}

void EventDelegateList::Remove(const EventDelegate& delegate) {
    // Compares addresses: an equal copy would not be found.
    mDelegates.RemoveIf([&](const std::shared_ptr<EventDelegate>& entry) { return entry.get() == &delegate; });
}

void EventDelegateList::Invoke() {
    mDelegates.ForEach([this](const std::shared_ptr<EventDelegate>& delegate) {
        // A one-shot leaves before it runs, so that it may raise the list or add itself again.
        if (delegate->mOneShot || !delegate->IsValid())
            Remove(*delegate);
        try {
            // Asked again because a lapsed delegate was only taken off the list above and must not
            // run.
            if (delegate->IsValid())
                delegate->mCallback();
        } catch (const std::exception& e) {
            EngineLog::Exception(e);
        }
    });
}

} // namespace peldram
