// Profiling counters by index: how often, how deeply nested and for how long a stretch of code ran in this frame.
#pragma once

#include "core/Service.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace peldram {

struct ILPerf {
    std::string perf_name;
    std::int64_t perf_timenow = 0;
    std::int64_t perf_totaltime = 0;
    std::int64_t perf_currenttime = 0;
    std::int32_t perf_count = 0;
    std::int32_t perf_calltick = 0;
    std::int32_t perf_maxlevel = 0;
    std::int32_t perf_level = 0;
};

class ILPerfMgr : public Service<ILPerfMgr> {
public:
    static constexpr std::int32_t ILPerfMaxCount = 262144;

    // Profiling is on for as long as the manager lives.
    static std::unique_ptr<ILPerfMgr> Create() { return std::make_unique<ILPerfMgr>(); }

    // Enters the stretch with that index. Null without a manager or for an index out of range.
    static ILPerf* GetILPerfNoneSymbol(std::int32_t idx);
    // Leaves it.
    static void PostMark(ILPerf* p);

    // Begins the next frame.
    void OnUpdate();
    // Appends a line for each counter marked in this frame, the latest first; `tick` is the time that counts as 100%.
    void OnDump(std::string& builder, std::int64_t tick);

private:
    std::mutex mMutex;
    std::map<std::int32_t, ILPerf> mCounters;
    std::vector<ILPerf*> mMarked;
    std::int32_t Tick = 1;
};

} // namespace peldram
