// The home of process-wide state. A class with static operations derives from Service and keeps its state in ordinary
// members; the application makes the one instance and ends it, so start-up and shutdown order is explicit and every
// test begins afresh.
#pragma once

#include <stdexcept>
#include <utility>

namespace peldram {

template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Current() {
        if (!sCurrent)
            throw std::logic_error("a service was used while it is not running");
        return static_cast<T&>(*sCurrent);
    }

    static T* TryCurrent() { return static_cast<T*>(sCurrent); }

protected:
    Service() : mShadowed(std::exchange(sCurrent, this)) {}
    ~Service() { sCurrent = mShadowed; }

private:
    static constinit inline Service* sCurrent = nullptr;
    Service* mShadowed;
};

} // namespace peldram
