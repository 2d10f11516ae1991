// Reads a scene's index: the list of the object templates that make up the scene.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace peldram {

struct SceneIndex {
    std::string mNameId;
    // "scenes/" and the id.
    std::string mScenePath;
    // Catalogue names.
    std::vector<std::string> GUI;
    std::vector<std::string> independent;
};

struct SceneDataTool {
    // Nothing when the index is missing or is no JSON object; malformed text is also logged.
    static std::optional<SceneIndex> LoadCFG(const std::string& nameId);
};

} // namespace peldram
