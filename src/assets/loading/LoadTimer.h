// Scopes that note how long a load took, when the asset diagnostics are switched on. They borrow their texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace peldram {

class LoadTimer {
public:
    LoadTimer(const LoadTimer&) = delete;
    LoadTimer& operator=(const LoadTimer&) = delete;

protected:
    LoadTimer();
    ~LoadTimer() = default;

    void Note(std::string_view msg, std::string_view step, std::string_view name) const;

private:
    // When it began; nothing while the diagnostics are off.
    std::optional<std::int32_t> tick;
};

// Around a synchronous load.
class ABStackWrap : LoadTimer {
public:
    ABStackWrap(const char* label, std::string_view name) : abName(name) { foo = label; }
    ~ABStackWrap() { Note("Large Asset : {0}ms, {1}, {2}", foo, abName); }

    // The label of the step in progress, which the steps set as they go.
    static constinit inline const char* foo = "";

private:
    std::string_view abName;
};

// Around one step of a request.
class Vbz3ReqFoo : LoadTimer {
public:
    Vbz3ReqFoo(std::string_view label, std::string_view name) : foo(label), reqName(name) {}
    ~Vbz3ReqFoo() { Note("Big Package Request : {0}ms, {1}, {2}", foo, reqName); }

private:
    std::string_view foo;
    std::string_view reqName;
};

} // namespace peldram
