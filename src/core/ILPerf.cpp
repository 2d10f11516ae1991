#include "core/ILPerf.h"

#include "core/Format.h"
#include "core/Numbers.h"
#include "core/TinyPerf.h"

#include <algorithm>

namespace peldram {

ILPerf* ILPerfMgr::GetILPerfNoneSymbol(std::int32_t idx) {
    ILPerfMgr* self = TryCurrent();
    if (!self || idx < 0 || idx >= ILPerfMaxCount)
        return nullptr;

    const std::lock_guard lock(self->mMutex);
    ILPerf& p = self->mCounters[idx];
    if (p.perf_calltick != self->Tick) {
        p = {.perf_name = std::to_string(idx), .perf_calltick = self->Tick};
        self->mMarked.push_back(&p);
    }
    ++p.perf_count;
    p.perf_maxlevel = std::max(p.perf_maxlevel, ++p.perf_level);
    if (p.perf_level == 1)
        p.perf_timenow = TinyPerf::GetTick();
    return &p;
}

void ILPerfMgr::PostMark(ILPerf* p) {
    if (!p || --p->perf_level != 0)
        return;
    p->perf_currenttime = TinyPerf::GetTick() - p->perf_timenow;
    p->perf_totaltime += p->perf_currenttime;
}

void ILPerfMgr::OnUpdate() {
    const std::lock_guard lock(mMutex);
    Tick = WrappingAdd(Tick, 1);
    mMarked.clear();
}

void ILPerfMgr::OnDump(std::string& builder, std::int64_t tick) {
    const std::lock_guard lock(mMutex);
    for (; !mMarked.empty(); mMarked.pop_back()) {
        const ILPerf& p = *mMarked.back();
        const double percent = static_cast<double>(p.perf_totaltime) * 100 / static_cast<double>(tick != 0 ? tick : 1);
        builder += Format("{0}\t{1}%\t{2}\t{3}\t{4}\t{5}\r\n", p.perf_name, FormatValue(percent, "F4"), p.perf_count,
                          p.perf_maxlevel, p.perf_currenttime, p.perf_totaltime);
    }
}

} // namespace peldram
