/*
 * Gives the update script its functions and constants under "r4aux", and its own print. Arguments
 * go through TextAt and NumberAt, which do not convert between types; most functions log a wrong
 * argument and hand back a fixed result. File errors are caught here and reach the script as
 * false, as an empty value or as no result, so the script decides what follows. Functions that act
 * on the runner hold a reference to it, so it must outlive the Lua state.
 */
#include "update/UpdateAuxFunc.h"

#include "assets/packages/Vbz3Updater.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Md5.h"
#include "core/TextFile.h"
#include "core/settings/JsonHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "script/LuaRgsHelper.h"
#include "update/GameAppVers.h"
#include "update/GameUpdater.h"
#include "update/UpdaterDebug.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

// Here a number does not pass for a string, nor a string for a number.
std::optional<std::string> TextAt(int index) {
    // lua_isstring would accept numbers too, so the exact type is compared. A missing argument has
    // the type LUA_TNONE and gives nullopt as well.
    return lua_type(State(), index) == LUA_TSTRING ? std::optional(Get<std::string>(index)) : std::nullopt;
}

std::optional<double> NumberAt(int index) {
    return lua_type(State(), index) == LUA_TNUMBER ? std::optional(Get<double>(index)) : std::nullopt;
}

// The results given here are what the script receives in place of those of the refused call.
int Refuse(std::string_view error, const auto&... results) {
    FWDebugUtil::LogError(error);
    return Put(results...);
}

// The action's result, or the default of its type when a file lets it down.
template <class Action>
auto Quietly(const Action& action) -> decltype(action()) {
    try {
        return action();
    } catch (const std::system_error&) {
        // An empty list, an empty optional, 0 or nothing, depending on the action. Only
        // system_error is caught, which covers filesystem errors; other exceptions pass through.
        return decltype(action())();
    }
}

int GetFileList(lua_State* L) {
    // A folder that cannot be read gives the script an empty table, not an error.
    const std::vector<std::string> paths = Quietly([] { return FilesIn(Get<std::string>(1)); });
    lua_newtable(L);
    for (int index = 0; const std::string& path : paths) {
        Put(path);
        // The path lies on top of the stack and the table just below it, hence -2. lua_rawseti
        // pops the path, so the table is on top again for the next round and for the return. The
        // keys start at 1, as Lua lists do.
        lua_rawseti(L, -2, ++index);
    }
    return 1;
}

int GetFileMD5(lua_State*) {
    const auto path = TextAt(1);
    if (!path)
        return Refuse("getFileMD5 parameters error", path);
    return Put(Quietly([&path] {
        Md5 digest;
        // Hashed piece by piece, so a large package need not be in memory as a whole.
        ReadInPieces(*path, [&digest](std::string_view piece) { digest.Append(piece); });
        // Wrapped in an optional so that a failed read comes out of Quietly as no value; a plain
        // string would come out as an empty one.
        return std::optional(ToHex(digest.Finish()));
    }));
}

int MoveFile(lua_State*) {
    const auto source = TextAt(1), destination = TextAt(2);
    if (!source || !destination)
        return Refuse("moveFile parameters error", false);
    try {
        // The script names the source first, but ReplaceByMove takes the destination first;
        // ReplaceByCopy does too.
        ReplaceByMove(*destination, *source);
        return Put(true);
    } catch (const std::system_error& e) {
        FWDebugUtil::LogError("moveFile failed, {0} ({1} => {2})", e.what(), source, destination);
        return Put(false);
    }
}

int CopyFile(lua_State*) {
    const auto source = TextAt(1), destination = TextAt(2);
    if (!source || !destination)
        return Refuse("copyFile parameters error", false);
    try {
        ReplaceByCopy(*destination, *source);
        return Put(true);
    } catch (const std::system_error& e) {
        UpdaterDebug::DbgLogErr("copyFile failed, {0} ({1} => {2})", e.what(), source, destination);
        return Put(false);
    }
}

int ReadText(lua_State*) {
    // Put runs inside Quietly, so a failed read gives the int 0, which tells Lua that there are no
    // results. An argument that is no text does the same.
    const auto path = TextAt(1);
    // An editor may have saved a file that is meant to be read, such as a manifest, with a mark for UTF-16.
    return path ? Quietly([&path] { return Put(DecodeTextFile(ReadFile(*path))); }) : 0;
}

int DeleteFile(lua_State*) {
    if (const auto path = TextAt(1))
        Quietly([&path] { GameAppVers::DeleteDownload(*path); });
    return 0;
}

int ApplyPatch(lua_State*) {
    const auto patch = TextAt(1), package = TextAt(2);
    if (!patch || !package)
        return Refuse("applyPatch parameters error", false);
    try {
        // A patch file that does not exist gives false without a log entry, and the package is not
        // opened. The handler below also catches file errors, as system_error is a runtime_error.
        return Put(FileExists(*patch) && Vbz3Updater(*package).applyPatch(*patch));
    } catch (const std::runtime_error& e) {
        UpdaterDebug::DbgLogErr("applyPatch failed, {0}({1})", patch, e.what());
        return Put(false);
    }
}

int SetVersion(lua_State*) {
    const auto version = TextAt(1);
    if (!version)
        return Refuse("setVersion parameters error.");
    Preferences::SetString(GameAppVers::mPrefsClientVer, *version);
    // Saved at once, so that a killed process does not forget which content it has. A failed save
    // is logged, but the script is not told.
    if (!Preferences::Save())
        UpdaterDebug::DbgLogErr("setVersion failed, {0}({1})", version, "the preferences were not saved");
    return 0;
}

const char* GetNetworkType() {
    switch (GameUpdater::Shared::Current().network.NetworkType()) {
    case NetworkReachability::ReachableViaCarrierDataNetwork:
        return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
        return "ReachableViaLocalAreaNetwork";
    default:
        return "NotReachable";
    }
}

int OpenUrl(lua_State*) {
    const auto url = TextAt(1);
    if (!url)
        return Refuse("openUrl parameters error");
    Application::OpenUrl(*url);
    return 0;
}

int GetLocaleText(lua_State*) {
    const auto id = TextAt(1);
    return id ? Put(GameAppVers::getLocaleText(*id)) : 0;
}

int GetConfig(lua_State*) {
    const auto name = TextAt(1);
    if (!name)
        return Refuse("getConfig parameters error");
    const Json* const routes = GameAppVers::Current().mRouteCfg;
    // The script can tell the cases apart: a name that the routes lack gives an empty string,
    // while no routes at all, or a value that is empty or no text, give no result.
    if (!routes)
        return 0;
    if (!routes->contains(*name))
        return Put("");
    const std::string value = GameAppVers::AsString(routes->at(*name));
    return value.empty() ? 0 : Put(value);
}

int GetVersionCompare(lua_State*) {
    const auto a = TextAt(1), b = TextAt(2);
    // A refused call gives -1, the same number as for an older `a`.
    return a && b ? Put(GameAppVers::checkVersionCompare(*a, *b)) : Refuse("getVersionCompare parameters error", -1);
}

int StartDownloadFile(GameUpdater& runner) {
    const auto url = TextAt(1), path = TextAt(2);
    if (!url || !path)
        return Refuse("startDownloadFile parameters error.");
    // The third argument may be left out and is then -1. Lua hands it over as a double, so a
    // fraction is cut off.
    runner.tasks.StartDownloadFile(*url, *path, Truncate<std::int64_t>(NumberAt(3).value_or(-1)));
    return 0;
}

void FireProgress(GameUpdater& runner) {
    const auto prompt = TextAt(1);
    const auto percent = NumberAt(2);
    if (!prompt || !percent)
        return;
    runner.SetPrompt(*prompt);
    // A negative number changes the prompt and leaves the bar where it is.
    if (*percent >= 0)
        runner.SetProgress(static_cast<float>(*percent));
}

void SetVerInfo(GameUpdater& runner) {
    if (const auto text = TextAt(1))
        runner.SetVersionText(*text);
}

void SetAsyncTaskError(GameUpdater& runner) {
    if (const auto message = TextAt(1))
        runner.tasks.SetError(*message);
}

std::string DbgStrFormat(lua_State* L) {
    std::string line = "LUA: ";
    // The count is taken once, before the loop pushes anything, or the pushed values would be
    // counted as arguments.
    for (int index = 1, count = lua_gettop(L); index <= count; ++index) {
        // Looked up by its global name for each argument, so a tostring that the script has
        // replaced is used. The lua_pop below removes the result, which keeps the stack level from
        // one argument to the next.
        lua_getglobal(L, "tostring");
        lua_pushvalue(L, index);
        lua_call(L, 1, 1);
        line.append(index > 1 ? "\t" : "").append(ToText(L, -1).value_or(""));
        lua_pop(L, 1);
    }
    return line;
}

int Print(lua_State* L) {
    UpdaterDebug::DbgNote(DbgStrFormat(L));
    return 0;
}

void AddFunctions(GameUpdater& runner) {
    FunctionX("GetFileList", GetFileList);
    FunctionX("StartDownloadFile", [&runner](lua_State*) { return StartDownloadFile(runner); });
    // These two do nothing but must exist, or a script that calls them would fail on a nil value.
    FunctionX("ShowDialog", [] {});
    FunctionX("CloseDialog", [] {});
    FunctionX("GetFileMD5", GetFileMD5);
    FunctionX("MoveFile", MoveFile);
    FunctionX("CopyFile", CopyFile);
    FunctionX("SetVersion", SetVersion);
    FunctionX("FireProgress", [&runner] { FireProgress(runner); });
    FunctionX("ReadFile", ReadText);
    FunctionX("DeleteFile", DeleteFile);
    FunctionX("ApplyPatch", ApplyPatch);
    FunctionX("GetNetworkType", GetNetworkType);
    FunctionX("SetVerInfo", [&runner] { SetVerInfo(runner); });
    FunctionX("OpenUrl", OpenUrl);
    // This task does no work of its own: the script ends it with SetAsyncTaskFinished or
    // SetAsyncTaskError. Until then AwaitTask keeps waiting, at most up to the runner's deadline.
    FunctionX("CreateCommonAsyncTask", [&runner] { runner.tasks.Start(std::make_shared<AsyncTask>()); });
    FunctionX("SetAsyncTaskFinished", [&runner] { runner.tasks.SetFinished(); });
    FunctionX("SetAsyncTaskError", [&runner] { SetAsyncTaskError(runner); });
    FunctionX("GetLocaleText", GetLocaleText);
    FunctionX("GetConfig", GetConfig);
    FunctionX("GetVersionCompare", GetVersionCompare);
    FunctionX("PingByUDPAddr", GameAppVers::PingByUDPAddr);
}

void AddField(const char* name, std::string_view value) {
    // Name and value now lie above the table, which is therefore at -3; lua_rawset pops both and
    // leaves the table on top for the next field.
    Put(name, value);
    lua_rawset(State(), -3);
}

} // namespace

void UpdateAuxFunc::Register(lua_State* L, GameUpdater& runner) {
    const SafeCall::GuardL guard(L);
    // Replaces Lua's own print, so the script's output goes to the updater's log.
    SafeCall::Push("print", Print);
    lua_setglobal(L, "print");

    const auto scope = RgsM("r4aux");
    AddFunctions(runner);
    AddField("appVer", AssetBundleUri::appVersion());
    // Read once, at registration: a later SetVersion changes the stored version but not this field
    // in the same script state.
    AddField("currentVer", AssetBundleUri::currentVersion());
    AddField("updateDir", AssetBundleUri::Current().m_dir_update);
    AddField("versDir", AssetBundleUri::Current().m_dir_vers);
    AddField("platform", AssetBundleUri::m_app_platform);
    AddField("appSign", AssetBundleUri::m_app_sign);
}

} // namespace peldram
