#include "script/LuaToLoadAddon.h"

#include "assets/AssetBundleUri.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "platform/engine/Time.h"
#include "script/LuaToAddon.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

namespace peldram {
namespace {

using Clock = std::chrono::system_clock;

constexpr std::size_t tickLoadSplit = 4;
constexpr int kCheckIntervalMs = 400;
// An editor may still be writing the file, or saving others that go with it.
constexpr int kSettleMs = 2000;

bool IsNewerThan(const std::string& path, Clock::time_point time) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return false;
    return Clock::from_time_t(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec) > time;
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
        if (module->m_LoadState != AddonStruct::State::Loaded)
            continue;
        LuaToAddonMgr::LoadModuleScript(*module);
        FWDebugUtil::LogNote(note, module->m_Name, LocalTimeText(module->m_Time));
    }
}

} // namespace

LuaToLoadAddon::LuaToLoadAddon() {
    const AssetBundleUri& folders = AssetBundleUri::Current();
    for (const LuaToAddonMgr::Module& module : LuaToAddonMgr::Modules()) {
        AddonTOC& contents = mContents.emplace_back(AddonTOC{module});
        if (!folders.m_exists_res)
            continue;
        for (const std::string& file : module->m_Files)
            contents.files.push_back(folders.m_dir_res + file + ".bytes");
    }
}

void LuaToLoadAddon::Tick() {
    const std::int32_t now = Time::TickCount();
    if (mLastCheck && WrappingSub(now, *mLastCheck) < kCheckIntervalMs)
        return;
    mLastCheck = now;
    CheckNextSlice();
    if (WrappingSub(now, mModifiedAt) >= kSettleMs)
        RerunInLoadOrder(std::exchange(mModified, {}), "addon [{0}] reloaded, {1}");
}

void LuaToLoadAddon::CheckNextSlice() {
    for (std::size_t left = (mContents.size() + tickLoadSplit - 1) / tickLoadSplit; left > 0; --left) {
        const AddonTOC& contents = mContents[mNext++ % mContents.size()];
        const LuaToAddonMgr::Module& module = contents.addon;
        if (module->m_LoadState != AddonStruct::State::Loaded || std::ranges::count(mModified, module) > 0)
            continue;
        if (std::ranges::any_of(contents.files, [&](const auto& path) { return IsNewerThan(path, module->m_Time); })) {
            FWDebugUtil::LogNote("Addon [{0}] is modified. wait 2 seconds.", module->m_Name);
            mModified.push_back(module);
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
