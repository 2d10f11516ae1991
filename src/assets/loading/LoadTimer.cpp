/*
 * Records when a timed scope began and logs the time since, if the diagnostics are on.
 */
#include "assets/loading/LoadTimer.h"

#include "assets/AssetBundleUri.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "platform/engine/Time.h"

namespace peldram {

LoadTimer::LoadTimer() {
    if (AssetBundleUri::Current().m_abnote_enable)
        tick = Time::TickCount();
}

void LoadTimer::Note(std::string_view msg, std::string_view step, std::string_view name) const {
    // The subtraction wraps, so a tick count that overflows midway does no harm.
    if (tick)
        FWDebugUtil::LogNote(msg, WrappingSub(Time::TickCount(), *tick), step, name);
}

} // namespace peldram
