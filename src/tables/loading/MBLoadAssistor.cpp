/*
 * Loads the tables of the index list over several frames, for the host, for scripts or for both.
 * Init starts LoadAll, which reads the list, prepares the script side and awaits LoadFiles. There
 * VerifyPost requests files ahead while Commit hands finished tables over in list order.
 * mTableInfos runs parallel to mTables, and mLoadIndex marks the table being finished. A table
 * that fails is skipped, and the rest go on.
 */
#include "tables/loading/MBLoadAssistor.h"

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleWorker.h"
#include "core/Log.h"
#include "core/TinyPerf.h"
#include "platform/engine/Application.h"
#include "platform/engine/routines/CoroutineTool.h"
#include "script/LuaRgsHelper.h"
#include "tables/loading/MBVersionAssets.h"

namespace peldram {
namespace {

// These bound the time that one step spends on descriptions, and the number of files in memory at once.
constexpr std::size_t kPostsPerStep = 9;
constexpr std::size_t kMaxTablesAhead = 40;

// The listed tables that somebody uses, in order. Nothing when the list is unreadable or lacks one of its columns.
std::optional<std::vector<TableDef>> LoadTableInfos() {
    Excel::RawTable list;
    if (!list.LoadJson(kIndexListUri, kTableTextDir))
        return std::nullopt;
    const int fieldFile = Excel::Field::FindField(list.Fields.Fields, "file");
    const int fieldUse = Excel::Field::FindField(list.Fields.Fields, "use");
    // FindField reports an absent column as a negative index. Without either column no row can be
    // judged, so the whole list is refused.
    if (fieldFile < 0 || fieldUse < 0)
        return std::nullopt;

    std::vector<TableDef> tables;
    for (std::size_t row = 0; row < list.Rows().Count(); ++row) {
        const Excel::RawLine line = list.Rows()[row];
        TableDef table = TableDef::FromRow(line.GetText(fieldFile), line.GetText(fieldUse));
        // A row too short to reach the file column names no table, and one that neither side uses
        // needs no loading.
        if (fieldFile < std::ssize(line.cells) && (table.useLua || table.useCS))
            tables.push_back(std::move(table));
    }
    return tables;
}

} // namespace

MBLoadAssistor::MBLoadAssistor(std::vector<TableDef> tables) : mTables(std::move(tables)) {}

void MBLoadAssistor::Init() {
    // While a load runs, the test stops at TryCurrent and leaves the flag alone. Otherwise the
    // flag is set before the work starts, so even a failed load is not repeated until the flag is
    // false again, as Unload makes it.
    if (TryCurrent() || std::exchange(MBLoader::Current().ForceDoLoaded, true))
        return;
    MBVersionAssets::LoadVerCfg();
    CoroutineToolX::X_StartBoostCoroutine(*Application::Current().mainComponent, "MBLoadAssistor.LoadAll", LoadAll());
}

// True says that no load is running, not that one succeeded: it is also true after the index list
// failed. Asking during a load sets mIsWaiting, which makes LoadFiles push the asset worker while
// it waits.
bool MBLoadAssistor::LoadCheck() {
    MBLoadAssistor* running = TryCurrent();
    if (running)
        running->mIsWaiting = true;
    return !running;
}

void MBLoadAssistor::Unload() {
    // This destroys the host's records, so pointers obtained from the views end here.
    for (const auto& [name, info] : MBInfoMgr::Current().infos)
        info.mTable->Reset(0);
    MBLoader::Current().ForceDoLoaded = false;
    MBLoader::Current().ForceDoReload = false;
}

std::optional<RawConfig> MBLoadAssistor::LoadTableConfig(const std::string& fileUri) {
    const auto json = AssetBundleManager::ABLoadText(fileUri, ".json");
    if (!json) {
        FWDebugUtil::LogError("MBLoadVer: failed load config : {0}", fileUri);
        return std::nullopt;
    }
    try {
        auto config = RawConfig::Parse(*json);
        // Text that does not parse and a config without files are logged differently, but both
        // give nullopt, as does an exception.
        if (config && config->files && !config->files->empty())
            return config;
        FWDebugUtil::LogError(config ? "MBLoadVer: json empty files : {0}" : "MBLoadVer: bad json format : {0}",
                              fileUri);
    } catch (const std::exception& e) {
        FWDebugUtil::LogError("bad config file {0} \ntext{1},Exception {2}", fileUri, *json, e.what());
    }
    return std::nullopt;
}

RawAssetPtr MBLoadAssistor::LoadAsset(std::string_view file) {
    return AssetBundleManager::Load<RawAsset>(file);
}

RequestPtr MBLoadAssistor::LoadAssetAsync(std::string_view file) {
    return AssetBundleManager::LoadAsync(file);
}

// The instance is a local of this routine, so LoadCheck turns true however the routine ends.
Routine MBLoadAssistor::LoadAll() {
    const TinyPerf perf("MBLoadVerify");
    auto tables = LoadTableInfos();
    if (!tables) {
        FWDebugUtil::LogError("[MBLoadAssistor] failed load index_list");
        co_return;
    }
    MBLoadAssistor assistor(std::move(*tables));
    // The first requests go out before the frame ends, ahead of the script setup.
    assistor.VerifyPost();
    co_await WaitForEndOfFrame();

    // Commit needs the script context and the preload table, so they must exist before LoadFiles
    // starts.
    assistor.DoLuaEnter();
    Routine files = CoroutineTool::SafeCoroutine("MBLoadVer.LoadFiles", assistor.LoadFiles());
    co_await files;
}

Routine MBLoadAssistor::LoadFiles() {
    // One context serves the whole list, so equal cells are shared between tables too. It lives in
    // the coroutine's frame and so survives the waits.
    MBContext hostContext(MBLoader::LoadMode());
    hostContext.LoadEnter();
    for (; mLoadIndex < mTables.size(); ++mLoadIndex) {
        // This also guarantees that the entry at mLoadIndex exists before the next line reads it.
        VerifyPost();
        // Moving the entry out frees its requests at the end of this pass, while the empty slot
        // keeps the later indices in step with mTables.
        std::optional<TableInfo> info = std::exchange(mTableInfos[mLoadIndex], std::nullopt);
        for (std::size_t file = 0; info && file < info->fileReqs.size(); ++file) {
            while (!info->fileReqs[file]->isDone()) {
                // The flag is read again at each poll, since LoadCheck may set it in the middle of
                // a wait.
                if (mIsWaiting)
                    AssetBundleWorker::Flush(1);
                co_await WaitForEndOfFrame();
            }
            if (!info->fileReqs[file]->data()) {
                FWDebugUtil::LogError("[MBLoadAssistor] failed commit async file : {0}", info->fileNames[file]);
                // One missing file drops the whole table. The reset also ends the file loop, whose
                // condition tests `info` first.
                info.reset();
            }
        }
        if (info)
            Commit(mTables[mLoadIndex], *info, hostContext);
    }
    hostContext.LoadLeave();
    MBLoader::PostLoad();
}

void MBLoadAssistor::VerifyPost() {
    // With 100 tables, the call in LoadAll posts up to 9, and the calls for indices 0 to 2 up to
    // 18, 27 and 36. At index 3 the limit of 40 ahead takes over: 43, then one more table per
    // step.
    const std::size_t end =
        std::min({mTableInfos.size() + kPostsPerStep, mLoadIndex + kMaxTablesAhead, mTables.size()});
    // A failed Post is stored as nullopt and not left out, because an entry's position is its
    // table's index.
    while (mTableInfos.size() < end)
        mTableInfos.push_back(Post(mTables[mTableInfos.size()]));
}

std::optional<MBLoadAssistor::TableInfo> MBLoadAssistor::Post(const TableDef& table) {
    auto config = LoadTableConfig(table.Uri());
    if (!config)
        return std::nullopt;
    TableInfo info{std::move(*config)};
    for (const std::string& file : info.config.Files()) {
        const std::string& name = info.fileNames.emplace_back(kTableTextDir + file);
        // A null request gives up the table at once, and the requests already made for it are
        // released with `info`.
        if (!info.fileReqs.emplace_back(LoadAssetAsync(name))) {
            FWDebugUtil::LogError("MBLoadVer: failed load async file : {0}", name);
            return std::nullopt;
        }
    }
    return info;
}

void MBLoadAssistor::Commit(const TableDef& table, const TableInfo& info, MBContext& hostContext) {
    // These references keep the assets loaded until both the host and the scripts are done with
    // `files`.
    std::vector<RawAssetPtr> held;
    std::vector<Excel::LoadedFile> files;
    for (const std::string& name : info.fileNames) {
        // One asset is added per name, so held.size() is the index of the current name's request.
        held.push_back(info.fileReqs[held.size()]->data());
        files.push_back({name, held.back()->bytes()});
        MBVersionAssets::VerifyFileToTable(table, name, files.back().bytes);
    }
    // The rows are parsed only for tables that the host uses. If that fails, the script side below
    // still gets its turn.
    if (Excel::RawTable rows; table.useCS && rows.LoadConfig(table.name, info.config, files))
        hostContext.Load(table.name, rows);
    if (table.useLua)
        DoLuaLoad(table, info.config, files);
}

void MBLoadAssistor::DoLuaEnter() {
    lua_State* L = LuaRgsHelper::State();
    PushText(L, "_PreloadMB");
    lua_newtable(L);
    // The reference is taken while the table is on top of the stack, because lua_rawset then pops
    // it together with its key. The global gets a fresh table at each load.
    mLuaPreloadMB = LuaRef(L, -1);
    lua_rawset(L, LUA_GLOBALSINDEX);
    mLuaContext.emplace(L);
}

void MBLoadAssistor::DoLuaLoad(const TableDef& table, const RawConfig& config,
                               std::span<const Excel::LoadedFile> files) {
    lua_State* L = LuaRgsHelper::State();
    KeepingStack(L, [&] {
        mLuaPreloadMB.Push(L);
        PushText(L, table.name);
        lua_createtable(L, 3, 0);
        const int entry = lua_gettop(L);
        // On failure nothing is stored, so _PreloadMB has no new entry for this table.
        if (!mLuaContext->LoadConfig(L, table.Uri(), config, files))
            return;
        // LoadConfig must leave three values above the entry. lua_rawseti pops the top one, so
        // counting down puts the last value at 3 and the first at 1.
        for (int key = 3; key >= 1; --key)
            lua_rawseti(L, entry, key);
        // The stack now holds the preload table, the name and the entry, so this sets
        // _PreloadMB[name] to the entry.
        lua_rawset(L, -3);
    });
}

} // namespace peldram
