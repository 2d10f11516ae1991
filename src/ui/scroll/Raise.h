// Calls a scroll part's single callback, if it is set.
#pragma once

#include <functional>

namespace peldram {

// By value, since a callback may replace itself or destroy its owner.
template <class... Args>
void Raise(std::function<void(Args...)> callback, Args... args) {
    if (callback)
        callback(args...);
}

} // namespace peldram
