// The digests of the table files that the version list, mb/verConfig, names, and the folder of files that were saved
// for the current version.
#pragma once

#include "tables/loading/MBLoader.h"

struct lua_State;

namespace peldram {

class MBVersionAssets : public Service<MBVersionAssets> {
public:
    static constexpr char verConfig[] = "mb/verConfig";

    // Deletes the folders of other versions and reads the list. Without a list there is nothing to digest.
    static void LoadVerCfg();

    // Notes which table owns the file, and takes its digest if it is listed.
    static void VerifyFileToTable(const TableDef& table, const std::string& file, std::string_view data);
    static void SetVerAssetMD5(const std::string& name, std::string_view data);
    // Copies the known digests, by name, into the script table at that stack position.
    static void CopyDigests(lua_State* L, int table);

    // Writes the file, scrambled, under the update folder, and marks its table as changed. Throws when it cannot be
    // written or its name leads out of the folder.
    static void SaveVerAsset(const std::string& file, std::string_view data);

    // Keeps casual readers out; it has no key and is no protection.
    static std::string VerEncrypt(std::string_view data);
    static std::string VerDecrypt(std::string_view data) { return VerEncrypt(data); }

    // The list's own name, then its lines.
    std::vector<std::string> verAssets;
    // A listed name has an empty digest until a table that owns it is loaded.
    std::map<std::string, std::string> verAssetMD5;
    std::map<std::string, TableDef> fileToTable;
    // By name.
    std::map<std::string, TableDef> verDirtyTables;
    // The files in the current version's folder, from relative to full path.
    std::map<std::string, std::string> verUpdateNames;

private:
    void MakeVerResDir();
};

} // namespace peldram
