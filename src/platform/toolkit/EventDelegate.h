// The lists of callbacks that controls and layout components raise. A callback may change the list that it is in.
#pragma once

#include "core/lists/SafeList.h"
#include "platform/engine/objects/Object.h"

namespace peldram {

// Derive from it to be able to find an entry again with FindFirst.
class EventDelegate {
public:
    // With a target, the delegate lapses when the target is destroyed.
    explicit EventDelegate(std::function<void()> callback, Handle<Object> target = {}, bool oneShot = false)
        : mCallback(std::move(callback)), mTarget(target), mOneShot(oneShot) {}
    virtual ~EventDelegate() = default;

    bool IsValid() const { return mCallback && (mTarget || !HasTarget()); }

private:
    friend class EventDelegateList;

    bool HasTarget() const { return mTarget != Handle<Object>(); }

    std::function<void()> mCallback;
    Handle<Object> mTarget;
    bool mOneShot;
};

class EventDelegateList {
public:
    // A target has one entry at most: a second one is skipped.
    void Add(std::shared_ptr<EventDelegate> delegate);
    void Add(Handle<Object> target, std::function<void()> callback, bool oneShot = false);
    // Makes it the only entry.
    void Set(Handle<Object> target, std::function<void()> callback, bool oneShot = false);
    // Adds it at the end, and drops the entry that its target had.
    void Put(Handle<Object> target, std::function<void()> callback, bool oneShot = false);
    void Remove(const EventDelegate& delegate);
    void Clear() { mDelegates.Clear(); }

    std::size_t Count() const { return mDelegates.Count(); }

    template <class T>
    std::shared_ptr<T> FindFirst() const {
        const auto* found = mDelegates.FindIf([](const auto& entry) { return dynamic_cast<T*>(entry.get()); });
        return found ? std::static_pointer_cast<T>(*found) : nullptr;
    }

    // In order. A callback that throws is logged and the others still run.
    void Invoke();

private:
    SafeList<std::shared_ptr<EventDelegate>> mDelegates;
};

} // namespace peldram
