// A scope timer: logs how long it lived.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace peldram {

class [[nodiscard]] TinyPerf {
public:
    explicit TinyPerf(std::string_view name, bool enable = true);
    TinyPerf(const TinyPerf&) = delete;
    TinyPerf& operator=(const TinyPerf&) = delete;
    ~TinyPerf() { Dispose(); }

    // Logs now, and only once.
    void Dispose();

    // Real nanoseconds, also in a headless run: this measures the machine, not the game.
    static std::int64_t GetTick();

private:
    std::optional<std::string> m_name;
    std::int64_t m_tick = 0;
};

} // namespace peldram
