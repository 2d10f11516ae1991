// The start-up load of every listed table, spread over frames: the asset workers read the files ahead while the main
// thread builds the tables in order. The host's go to their record views; the scripts' go to the global _PreloadMB, as
// {fields, lines, count} by name. An instance exists only while the load runs.
#pragma once

#include "assets/loading/Request.h"
#include "platform/engine/routines/Routine.h"
#include "tables/loading/MBLoader.h"
#include "tables/packed/Context.h"

namespace peldram {

class MBLoadAssistor : public Service<MBLoadAssistor> {
public:
    // Starts the load on the application object, unless one has been started already. The scripts must be running.
    static void Init();

    // False while the load runs. Being asked makes it help the workers out.
    static bool LoadCheck();

    // Empties the host's tables, so that the next Init loads them afresh.
    static void Unload();

    // A description that has files; anything else is logged and gives nothing.
    static std::optional<RawConfig> LoadTableConfig(const std::string& fileUri);
    // One of a table's text files, now or through the asset workers.
    static RawAssetPtr LoadAsset(std::string_view file);
    static RequestPtr LoadAssetAsync(std::string_view file);

private:
    // A table whose files have all been asked for.
    struct TableInfo {
        RawConfig config;
        std::vector<std::string> fileNames;
        std::vector<RequestPtr> fileReqs;
    };

    explicit MBLoadAssistor(std::vector<TableDef> tables);

    static Routine LoadAll();
    Routine LoadFiles();

    void VerifyPost();
    static std::optional<TableInfo> Post(const TableDef& table);
    void Commit(const TableDef& table, const TableInfo& info, MBContext& hostContext);

    void DoLuaEnter();
    void DoLuaLoad(const TableDef& table, const RawConfig& config, std::span<const Excel::LoadedFile> files);

    std::vector<TableDef> mTables;
    // One for each table posted so far; empty when it failed or is done.
    std::vector<std::optional<TableInfo>> mTableInfos;
    std::size_t mLoadIndex = 0;
    bool mIsWaiting = false;
    LuaRef mLuaPreloadMB;
    std::optional<LuaToMB::Context> mLuaContext;
};

} // namespace peldram
