#include "assets/loading/LoadTimer.h"

#include "assets/AssetBundleUri.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "platform/engine/Time.h"

namespace peldram {

LoadTimer LoadTimer::ForLoad(std::string_view step, std::string_view name) {
    return {"Large Asset : {0}ms, {1}, {2}", step, name};
}

LoadTimer LoadTimer::ForRequest(std::string_view step, std::string_view name) {
    return {"Big Package Request : {0}ms, {1}, {2}", step, name};
}

LoadTimer::LoadTimer(std::string_view note, std::string_view step, std::string_view name)
    : mNote(note),
      mStep(step),
      mName(name),
      mEnabled(AssetBundleUri::Current().m_abnote_enable),
      mTick(mEnabled ? Time::TickCount() : 0) {}

LoadTimer::~LoadTimer() {
    if (mEnabled)
        FWDebugUtil::LogNote(mNote, WrappingSub(Time::TickCount(), mTick), mStep, mName);
}

} // namespace peldram
