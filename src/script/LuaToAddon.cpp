/*
 * Flattens a tree of JSON list files into one vector of module records. ReadFile loads and parses
 * a file and hands it to ReadDocument, which either appends the modules it names or calls ReadFile
 * again for the paths it holds, so entries come out depth first. A missing file ends the whole
 * walk with false and leaves the entries read so far in the vector, while a malformed one ends it
 * with an exception.
 */
#include "script/LuaToAddon.h"

#include "assets/AssetBundleManager.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/settings/JsonHelper.h"

#include <algorithm>

namespace peldram {
namespace {

struct ListReader {
    bool ReadFile(const std::string& path);
    bool ReadDocument(const Json& document, const std::string& path);
    [[noreturn]] static void Refuse(const std::string& path, std::string_view reason);

    std::vector<AddonMetaData>& list;
    std::set<std::string>* names;
    // The list files that are being read, outermost first.
    std::vector<std::string> open;
};

bool ListReader::ReadFile(const std::string& path) {
    // Compares only with the files still open, so two sibling lists may both include a third; a
    // file that leads back to itself would otherwise recurse without end.
    if (std::ranges::any_of(open, [&](const std::string& outer) { return EqualsIgnoreCase(outer, path); }))
        Refuse(path, "the list includes itself");
    const std::optional<std::string> text = AssetBundleManager::ABLoadText(path, ".json");
    if (!text)
        return false;
    Json document;
    try {
        document = JsonHelper::Parse(*text);
    } catch (const std::exception& e) {
        Refuse(path, e.what());
    }
    try {
        open.push_back(path);
        const bool complete = ReadDocument(document, path);
        open.pop_back();
        return complete;
    } catch (const Json::type_error& e) {
        // Wrong value types end here, such as a number in an array of paths. Refusing a nested
        // list throws a runtime_error, which this handler lets through, so the message is logged
        // once, with the innermost path.
        Refuse(path, e.what());
    }
}

bool ListReader::ReadDocument(const Json& document, const std::string& path) {
    if (document.is_array()) {
        for (const Json& element : document) {
            if (!ReadFile(element.get<std::string>()))
                return false;
        }
        return true;
    }
    if (!document.is_object())
        throw std::runtime_error("the module list " + path + " is neither an array nor an object");
    for (const auto& [name, entry] : document.items()) {
        list.push_back({name, entry.value("files", std::vector<std::string>()), entry.value("visible", false)});
        // The second entry has already been appended: a duplicate is reported, not dropped.
        if (names && !names->insert(name).second)
            EngineLog::Log("Duplicated addon name {0}", name);
    }
    return true;
}

void ListReader::Refuse(const std::string& path, std::string_view reason) {
    const std::string message = Format("bad addon json file {0} : {1}", path, reason);
    FWDebugUtil::LogError(message);
    throw std::runtime_error(message);
}

} // namespace

std::vector<AddonMetaData> LuaToAddon::LoadModules() {
    std::vector<AddonMetaData> list;
    LoadModule(list, nullptr, "lua/src/module");
    return list;
}

bool LuaToAddon::LoadModule(std::vector<AddonMetaData>& list, std::set<std::string>* names, const std::string& path) {
    return ListReader{list, names}.ReadFile(path);
}

} // namespace peldram
