// Callbacks that may add and remove callbacks, their own included, while they run.
#pragma once

#include "core/lists/SafeList.h"

#include <functional>
#include <memory>

namespace peldram {

// Keeps a callback in its list; dropping it takes the callback out. It may outlive the list.
using Subscription = std::shared_ptr<void>;

template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Callback callback) {
        mEntries.RemoveIf([](const std::weak_ptr<Entry>& entry) { return entry.expired(); });
        auto entry = std::make_shared<Entry>(Entry{std::move(callback)});
        mEntries.Add(entry);
        // The entry is also held while it runs, so the subscription's end has to be marked rather than inferred.
        return Subscription(entry.get(), [entry](void*) { entry->subscribed = false; });
    }

    // Hands each live callback to `call`, for an owner that wants to wrap every call.
    template <class Caller>
    void ForEach(Caller call) {
        mEntries.Filter([&](const std::weak_ptr<Entry>& weak) {
            const std::shared_ptr<Entry> entry = weak.lock();
            if (!entry || !entry->subscribed)
                return false;
            call(entry->callback);
            return true;
        });
    }

    void Invoke(Args... args) {
        ForEach([&](const Callback& callback) { callback(args...); });
    }

private:
    struct Entry {
        Callback callback;
        bool subscribed = true;
    };

    SafeList<std::weak_ptr<Entry>> mEntries;
};

} // namespace peldram
