/*
 * Loads the text of a scene's index, parses it and turns its two file lists into names that start
 * with the scene's own folders.
 */
#include "ui/scenes/SceneDataTool.h"

#include "assets/AssetBundleManager.h"
#include "core/Log.h"
#include "core/settings/JsonHelper.h"

namespace peldram {
namespace {

std::vector<std::string> ReadNames(const Json& index, const char* member, const std::string& folder) {
    std::vector<std::string> names;
    // A missing section gives an empty list and does not fail the scene.
    if (!index.contains(member) || !index[member].contains("files"))
        return names;
    // An entry that is not a string is taken as its JSON text, so the number 12 gives "12" after
    // the folder.
    for (const Json& file : index[member]["files"])
        names.push_back(folder + (file.is_string() ? file.get<std::string>() : file.dump()));
    return names;
}

} // namespace

std::optional<SceneIndex> SceneDataTool::LoadCFG(const std::string& nameId) {
    const std::string path = "scenes/" + nameId;
    const std::string file = path + "/index";
    const std::string text = AssetBundleManager::ABLoadText(file, ".json").value_or("");
    // An empty index counts as a missing one and is not logged.
    if (text.empty())
        return std::nullopt;
    try {
        const Json index = JsonHelper::Parse(text);
        if (!index.is_object())
            return std::nullopt;
        return SceneIndex{nameId, path, ReadNames(index, "GUI", path + "/gui/"),
                          ReadNames(index, "independent", path + "/independent/")};
    } catch (const std::exception& e) {
        FWDebugUtil::LogError("Bad scene json file {0} : {1}", file, e.what());
        return std::nullopt;
    }
}

} // namespace peldram
