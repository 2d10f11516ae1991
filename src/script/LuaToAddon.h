// Reads the module list. A list file is a JSON object from module names to {"files": [...], "visible": ...}, or an
// array of the paths of further list files.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace peldram {

struct AddonMetaData {
    std::string m_Name;
    // Catalogue names, without extension.
    std::vector<std::string> m_Files;
    bool m_IsVisible = false;
};

struct LuaToAddon {
    // Everything that "lua/src/module" names, up to the first list file that is missing.
    static std::vector<AddonMetaData> LoadModules();

    // Returns false when a list file is missing, and throws when one is malformed or names itself. With `names`,
    // a module that is listed twice is logged.
    static bool LoadModule(std::vector<AddonMetaData>& list, std::set<std::string>* names, const std::string& path);
};

} // namespace peldram
