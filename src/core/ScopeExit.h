// Runs an action when the scope ends, whether by return, by exception or by a routine being stopped.
#pragma once

#include <utility>

namespace peldram {

template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : mAction(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { mAction(); }

private:
    Action mAction;
};

} // namespace peldram
