/*
 * Uses the stored name as the running flag: it is set only when enabled and cleared after logging,
 * so the destructor stays silent after an explicit Dispose.
 */
#include "core/TinyPerf.h"

#include "core/Log.h"

#include <chrono>

namespace peldram {

TinyPerf::TinyPerf(std::string_view name, bool enable) {
    if (!enable)
        return;
    m_name = name;
    m_tick = GetTick();
}

void TinyPerf::Dispose() {
    if (!m_name)
        return;
    const std::int64_t ns = GetTick() - m_tick;
    // Each figure is the whole time, cut down: 1234567 ns logs as 1ms, 1234us.
    FWDebugUtil::Log("Perf [{0}] : {1}ms({2}us,{3}ns)", *m_name, ns / 1'000'000, ns / 1000, ns);
    m_name.reset();
}

std::int64_t TinyPerf::GetTick() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace peldram
