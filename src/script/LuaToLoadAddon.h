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
    // Watches the modules that are listed now.
    LuaToLoadAddon();

    // Call it often: at most every 400 ms it looks at the next quarter of the modules.
    void Tick();
    // Takes in the new names of the module list, and reruns every loaded module.
    static void LoadManual();

private:
    struct AddonTOC {
        LuaToAddonMgr::Module addon;
        // The override path of each file; none without an override folder.
        std::vector<std::string> files;
    };

    void CheckNextSlice();

    std::vector<AddonTOC> mContents;
    std::size_t mNext = 0;
    std::optional<std::int32_t> mLastCheck;
    std::vector<LuaToAddonMgr::Module> mModified;
    std::int32_t mModifiedAt = 0;
};

} // namespace peldram
