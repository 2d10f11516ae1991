/*
 * Polls file times and reruns changed modules in the running game. Tick checks a slice of the
 * modules at intervals, collects the changed ones, and reruns them together once no further module
 * has joined them for the settling time. Reruns follow load order and go through
 * LuaToAddonMgr::LoadModuleScript, which renews the time that later checks compare with.
 * LoadManual skips the checks and the wait.
 */
#include "script/LuaToLoadAddon.h"

#include "assets/AssetBundleManager.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "platform/engine/Time.h"
#include "script/LuaToAddon.h"

#include <algorithm>
#include <ctime>

namespace peldram {
namespace {

using Clock = std::chrono::system_clock;

constexpr std::size_t tickLoadSplit = 4;
constexpr int kCheckIntervalMs = 400;
// An editor may still be writing the file, or saving others that go with it.
constexpr int kSettleMs = 2000;

bool IsModified(const AddonStruct& module) {
    return module.m_LoadState == AddonStruct::State::Loaded &&
           std::ranges::any_of(module.m_Files, [&](const std::string& file) {
               return AssetBundleManager::GetFileTime(file, ".bytes") > module.m_Time;
           });
}

std::string LocalTimeText(Clock::time_point time) {
    const std::time_t seconds = Clock::to_time_t(time);
    std::tm local{};
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", localtime_r(&seconds, &local))};
}

void RerunInLoadOrder(std::vector<LuaToAddonMgr::Module> modules, std::string_view note) {
    std::ranges::sort(modules, {}, &AddonStruct::m_Index);
    for (const LuaToAddonMgr::Module& module : modules) {
        // Modules that were never asked for are passed over; their files are first read when
        // something needs them.
        if (module->m_LoadState != AddonStruct::State::Loaded)
            continue;
        LuaToAddonMgr::LoadModuleScript(*module);
        FWDebugUtil::LogNote(note, module->m_Name, LocalTimeText(module->m_Time));
    }
}

} // namespace

void LuaToLoadAddon::Tick() {
    const std::int32_t now = Time::TickCount();
    // The difference is taken with wrap-around, so a tick counter that passes its maximum does no
    // harm: from 2147483548 to -2147483548 is 200 ms.
    if (mLastCheck && WrappingSub(now, *mLastCheck) < kCheckIntervalMs)
        return;
    mLastCheck = now;
    CheckNextSlice();
    // The list is emptied before any script runs. With nothing collected, the rerun loops over
    // nothing.
    if (WrappingSub(now, mModifiedAt) >= kSettleMs)
        RerunInLoadOrder(std::exchange(mModified, {}), "addon [{0}] reloaded, {1}");
}

void LuaToLoadAddon::CheckNextSlice() {
    // Rounds up, so four checks cover the whole list: 10 modules give 13 / 4 = 3 per check. With
    // no modules the count is 0, and the modulo below is never reached.
    for (std::size_t left = (mContents.size() + tickLoadSplit - 1) / tickLoadSplit; left > 0; --left) {
        const LuaToAddonMgr::Module& module = mContents[mNext++ % mContents.size()];
        if (std::ranges::count(mModified, module) == 0 && IsModified(*module)) {
            FWDebugUtil::LogNote("Addon [{0}] is modified. wait 2 seconds.", module->m_Name);
            mModified.push_back(module);
            // Each newly found module restarts the wait for the whole batch.
            mModifiedAt = Time::TickCount();
        }
    }
}

void LuaToLoadAddon::LoadManual() {
    for (const AddonMetaData& entry : LuaToAddon::LoadModules())
        LuaToAddonMgr::AddModule(entry);
    RerunInLoadOrder(LuaToAddonMgr::Modules(), "module [{0}] reloaded, {1}");
}

} // namespace peldram
