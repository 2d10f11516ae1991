// Reruns loaded modules whose files have changed in the developer's override folder.
#pragma once

#include "core/Service.h"
#include "script/LuaToAddonMgr.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace peldram {

class LuaToLoadAddon : public Service<LuaToLoadAddon> {
public:
    // Call it often: at most every 400 ms it looks at the next quarter of the modules.
    void Tick();
    // Takes in the new names of the module list, and reruns every loaded module.
    static void LoadManual();

private:
    void CheckNextSlice();

    // The modules that were listed when the watcher was made.
    std::vector<LuaToAddonMgr::Module> mContents = LuaToAddonMgr::Modules();
    std::size_t mNext = 0;
    std::optional<std::int32_t> mLastCheck;
    std::vector<LuaToAddonMgr::Module> mModified;
    std::int32_t mModifiedAt = 0;
};

} // namespace peldram
