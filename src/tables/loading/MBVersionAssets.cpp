#include "tables/loading/MBVersionAssets.h"

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleUri.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Md5.h"
#include "script/LuaRgsHelper.h"

#include <filesystem>

namespace peldram {
namespace {

namespace fs = std::filesystem;

// As many entries as can be read.
template <class Iterator>
std::vector<fs::directory_entry> Entries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error))
        entries.push_back(*entry);
    return entries;
}

void RemoveQuietly(const FolderClearing& folder, const std::string& name) {
    try {
        folder.Remove(name);
    } catch (const std::system_error&) {
    }
}

} // namespace

void MBVersionAssets::LoadVerCfg() {
    MBVersionAssets& self = Current();
    self.MakeVerResDir();
    self.verDirtyTables.clear();
    self.verAssetMD5.clear();
    self.verAssets = {verConfig};

    const auto list = AssetBundleManager::ABLoadBytes(verConfig, ".txt");
    if (!list)
        return;
    SetVerAssetMD5(verConfig, *list);
    const auto lines = AssetBundleManager::ABLoadLines(list);
    for (const std::string& name : *lines) {
        self.verAssets.push_back(name);
        self.verAssetMD5.try_emplace(name);
    }
}

// Runs in every mode, so the folders of other versions go here, and never through a link: one in the place of the
// folder, or of one of its folders, is removed itself. A failure to delete is ignored, as it is for the folders.
void MBVersionAssets::MakeVerResDir() {
    verUpdateNames.clear();
    std::error_code ignored;
    try {
        const FolderClearing versions(AssetBundleUri::Current().m_dir_vers, LinkInPlace::Remove);
        for (const FolderClearing::Entry& entry : versions.Entries()) {
            const fs::path folder = versions.PathOf(entry.name);
            if (!fs::is_directory(folder, ignored)) {
                continue;
            } else if (entry.name != AssetBundleUri::currentVersion()) {
                RemoveQuietly(versions, entry.name);
                continue;
            }
            for (const auto& file : Entries<fs::recursive_directory_iterator>(folder)) {
                if (file.is_regular_file(ignored))
                    verUpdateNames[ReplaceAll(file.path().lexically_relative(folder).string(), "\\", "/")] =
                        file.path();
            }
        }
    } catch (const std::system_error&) {
    }
}

void MBVersionAssets::VerifyFileToTable(const TableDef& table, const std::string& file, std::string_view data) {
    Current().fileToTable[file] = table;
    if (Current().verAssetMD5.contains(file))
        SetVerAssetMD5(file, data);
}

void MBVersionAssets::SetVerAssetMD5(const std::string& name, std::string_view data) {
    Current().verAssetMD5[name] = Md5Hex(data);
}

void MBVersionAssets::CopyDigests(lua_State* L, int table) {
    const LuaRgsTableX target = LuaRgsHelper::GetTable(L, table);
    for (const auto& [name, digest] : Current().verAssetMD5) {
        if (!digest.empty())
            target.Add(name, digest);
    }
}

void MBVersionAssets::SaveVerAsset(const std::string& file, std::string_view data) {
    if (!IsPathBelow(file))
        throw std::invalid_argument(Format("the name {0} leads out of the version folder", file));

    const std::string path =
        Format("{0}ver/{1}/{2}", AssetBundleUri::Current().m_dir_update, AssetBundleUri::currentVersion(), file);
    AssetBundleUri::VerifyFileDir(path);
    ReplaceFile(path, std::string(4, '\0') + VerEncrypt(data));

    MBVersionAssets& self = Current();
    SetVerAssetMD5(file, data);
    if (const auto owner = self.fileToTable.find(file); owner != self.fileToTable.end())
        self.verDirtyTables.try_emplace(owner->second.name, owner->second);
    FWDebugUtil::LogNote("Save ver asset : {0} -> {1}", file, path);
}

std::string MBVersionAssets::VerEncrypt(std::string_view data) {
    std::string scrambled(data);
    std::uint8_t mask = 0xA7;
    for (char& byte : scrambled) {
        byte = static_cast<char>(byte ^ mask);
        mask = static_cast<std::uint8_t>(mask * 5 + 59);
    }
    return scrambled;
}

} // namespace peldram
