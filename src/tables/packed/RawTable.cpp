/*
 * Loads a table's description and then its text, from the asset catalogue, from files already
 * loaded, or from a pair of strings. Each route goes through Describe before Parse, because Parse
 * hands the field count and title size on to the rows. Standard exceptions end here: they are
 * logged and become false.
 */
#include "tables/packed/RawTable.h"

#include "assets/AssetBundleManager.h"
#include "core/Log.h"

namespace peldram {

bool LuaToMB::RawTable::LoadConfig(const std::string& uri) {
    try {
        const auto json = AssetBundleManager::ABLoadText(uri, ".json");
        if (!json)
            throw std::runtime_error("there is no such description");
        const RawConfig config = LoadJsonConfig(*json);
        for (const std::string& file : config.Files()) {
            const RawData raw = AssetBundleManager::ABLoadRaw(kTableTextDir + file, ".txt");
            if (!raw.valid()) {
                FWDebugUtil::LogError("LuaToMB failed load table text : {0}", kTableTextDir + file);
                return false;
            }
            // Rows are appended, so the files of one description form a single table. If a later
            // file cannot be loaded, the rows of the earlier ones stay in place although the load
            // gives false.
            Parse(raw.View());
        }
        return true;
    } catch (const std::exception& e) {
        FWDebugUtil::LogError("LuaToMB.RawTable failed LoadJson : {0}\n{1}", uri, e.what());
        return false;
    }
}

bool LuaToMB::RawTable::LoadConfig(std::string_view uri, const RawConfig& config,
                                   std::span<const Excel::LoadedFile> files) {
    try {
        Describe(config);
        for (const Excel::LoadedFile& file : files)
            Parse(file.bytes);
        return true;
    } catch (const std::exception& e) {
        FWDebugUtil::LogError("LuaToMB.RawTable failed load table : {0}\n{1}", uri, e.what());
        return false;
    }
}

bool LuaToMB::RawTable::LoadData(std::string_view json, std::string_view text) {
    try {
        LoadJsonConfig(json);
        Parse(text);
        return true;
    } catch (const std::exception& e) {
        FWDebugUtil::LogError("LuaToMB.RawTable failed LoadConfig : {0}\n{1}", json, e.what());
        return false;
    }
}

RawConfig LuaToMB::RawTable::LoadJsonConfig(std::string_view json) {
    // A description that yields no RawConfig is replaced by a default one, without an exception
    // from this step.
    RawConfig config = RawConfig::Parse(json).value_or(RawConfig());
    Describe(config);
    return config;
}

void LuaToMB::RawTable::Describe(const RawConfig& config) {
    mFields = config.Fields();
    mTitleSize = config.ignoreTitle;
}

void LuaToMB::RawTable::Parse(std::string_view text) {
    mRows.Append(text, Excel::Dialect::Script, mFields.size(), mTitleSize);
}

} // namespace peldram
