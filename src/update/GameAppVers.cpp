/*
 * Loads the version-config package, picks this build's routes from it, compares versions, and
 * clears the old game away before a second update. LoadConfig sets the language, then reads script
 * and texts, then parses the routes; PreloadUpdateBundle goes on to the runner's bundle only if
 * all of that worked. The current instance holds the result, which PingByUDPAddr and the script's
 * functions use later, so those find no routes until LoadConfig has succeeded.
 */
#include "update/GameAppVers.h"

#include "assets/AssetBundleUri.h"
#include "assets/AssetBundleWorker.h"
#include "assets/index/AssetSources.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/UTF8.h"
#include "core/settings/GameGlobal.h"
#include "core/settings/JsonHelper.h"
#include "platform/engine/SystemInfo.h"
#include "script/GlobalTimer.h"
#include "services/device/qz_gameware.h"
#include "ui/scenes/SceneLoad.h"
#include "update/GameUpdater.h"
#include "update/UpdaterDebug.h"

namespace peldram {
namespace {

constexpr char kConfigPackage[] = "vers-config.vbz3";
constexpr std::string_view kChinese = "zh_cn";
constexpr int kPingTimeoutMs = 3000;

// Both copies of the package, open for as long as this lives.
class ConfigPackage {
public:
    // Either copy may be missing, since Add skips a package that did not open. With neither,
    // LoadConfig logs an error and returns false.
    ConfigPackage() {
        const std::string downloaded = AssetBundleUri::Current().m_dir_update + kConfigPackage;
        if (FileExists(downloaded))
            Add(AssetSources::OpenPkg(downloaded));
        Add(AssetSources::OpenPkgInAssets(kConfigPackage));
    }

    std::optional<std::string> LoadText(std::string_view name) const {
        const Vbz3AssetInfo* entry = mEntries.Find(name);
        const RawData content = entry ? mSources.LoadPackageRaw(*entry) : RawData();
        return content.valid() ? std::optional(UTF8::Utf8ToString(content.View())) : std::nullopt;
    }

    std::string UpdateTexts(std::string_view language) const {
        return LoadText(Format("update/l10n/{0}/text/update", language)).value_or("");
    }

private:
    void Add(std::optional<PackageInfo> package) {
        if (package)
            mSources.LoadPkg(mEntries, std::move(*package));
    }

    AssetIndex mEntries{10};
    AssetSources mSources;
};

// Of equally fast servers, the first. A time of 0 does not count.
std::optional<std::string> FastestServer(const Json& servers, const GameAppVers& versions) {
    std::optional<std::string> fastest;
    int bestTime = 0;
    for (const Json& server : servers) {
        std::string address = GameAppVers::AsString(server);
        const int time = versions.ping(address, kPingTimeoutMs);
        UpdaterDebug::DbgLog("{0},{1}", address, time);
        // Only a strictly shorter time replaces the best one: times of -1, 40, 25 and 25 pick the
        // third server. The test of `fastest` lets the first answer in, as no time above 0 could
        // beat the initial 0.
        if (time > 0 && (!fastest || time < bestTime)) {
            fastest = std::move(address);
            bestTime = time;
        }
    }
    return fastest;
}

} // namespace

GameAppVers::GameAppVers() : ping(qz_gameware::MyPingByUDP) {}
GameAppVers::~GameAppVers() = default;

void GameAppVers::PreloadUpdateBundle() {
    if (LoadConfig())
        GameUpdater::PreloadUpdateBundle();
}

void GameAppVers::StartUpdate() {
    CheckFirstRun();
    GameUpdater::Init();
}

bool GameAppVers::LoadConfig() {
    GameAppVers& self = Current();
    // The language must be set before LoadConfigPkg, which chooses the texts by it.
    self.mVersl10nName = SystemInfo::IsChinese() ? kChinese : "en_us";
    const std::optional<std::string> text = self.LoadConfigPkg();
    if (!text)
        FWDebugUtil::LogError("load update config failed.");
    return text && self.SelectRoutes(*text);
}

std::optional<std::string> GameAppVers::LoadConfigPkg() {
    const ConfigPackage package;
    // A missing or empty script leaves scriptFile as it was. A script in the runner's bundle is
    // read later and replaces this one.
    if (std::string script = package.LoadText("update/updateScript").value_or(""); !script.empty())
        GameUpdater::Shared::Current().scriptFile = std::move(script);
    mVersTexts = LocalizedTexts::LoadTexts(package.UpdateTexts(kChinese),
                                           mVersl10nName == kChinese ? "" : package.UpdateTexts(mVersl10nName));
    return package.LoadText("update/clicfg");
}

bool GameAppVers::SelectRoutes(std::string_view text) {
    // mRouteCfg points into mAllCfg, so it is cleared before the tree it points to is freed. If
    // parsing then fails, both stay null.
    mRouteCfg = nullptr;
    mAllCfg.reset();
    try {
        mAllCfg = std::make_unique<Json>(JsonHelper::Parse(text));
    } catch (const std::exception&) {
        FWDebugUtil::LogError("包内clicfg.txt解析json失败 !!!");
        return false;
    }
    constexpr std::string_view sign = AssetBundleUri::m_app_sign;
    // A build signed "Dazedi" takes the "Dev" group; for other builds the sign itself is the key.
    const auto routes = mAllCfg->find(sign == "Dazedi" ? "Dev" : sign);
    if (routes == mAllCfg->end() || !routes->is_object()) {
        FWDebugUtil::LogError("RouteCfg == null   SignName:{0}", sign);
        return false;
    }
    // An ordered_json object keeps its members in a vector, so adding a top-level key to mAllCfg
    // later could leave this pointer dangling.
    mRouteCfg = &*routes;
    return true;
}

std::string GameAppVers::AsString(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (!value.is_null())
        FWDebugUtil::LogError("JsonData.AsString The key not a string");
    return {};
}

std::string GameAppVers::getLocaleText(std::string_view id) {
    return Current().mVersTexts.Find(id).value_or("");
}

int GameAppVers::checkVersionCompare(std::string_view a, std::string_view b) {
    // The pair compares the number of parts first, then the parts from left to right as numbers.
    // "1.2.3" is newer than "9.9", and "1.10" is newer than "1.9". A part that is not a number
    // counts as 0.
    const auto rank = [](std::string_view version) {
        std::vector<std::int32_t> numbers;
        for (const std::string_view part : Split(version, '.'))
            numbers.push_back(ParseNumber<std::int32_t>(part).value_or(0));
        return std::pair(numbers.size(), numbers);
    };
    const auto order = rank(a) <=> rank(b);
    return std::is_gt(order) ? 2 : std::is_lt(order) ? -1 : 0;
}

bool GameAppVers::PingByUDPAddr() {
    const GameAppVers& self = Current();
    if (!self.mRouteCfg)
        return false;
    // "Ping" sits beside the groups of routes, not inside this build's group.
    const auto servers = self.mAllCfg->find("Ping");
    if (servers == self.mAllCfg->end() || !servers->is_object())
        return false;
    const std::optional<std::string> fastest = FastestServer(*servers, self);
    if (!fastest)
        return false;

    // The port is cut off: "alpha:7000" gives "alpha", and a route "/list" then becomes that host
    // followed by "/list". An address without a colon is kept whole. Routes completed once are
    // full addresses, so a later call changes OptIP but not them.
    const std::string host = fastest->substr(0, fastest->find(':'));
    GameGlobal::Current().OptIP = host;
    for (Json& route : *self.mRouteCfg) {
        const std::string value = AsString(route);
        if (!StartsWithIgnoreCase(value, "http://") && !StartsWithIgnoreCase(value, "https://"))
            route = "http://" + host + value;
    }
    return true;
}

Routine GameAppVers::UnloadAll() {
    // While this is set, sendVoidOpSwitch2Game only destroys the runner. Clearing it lets the
    // second update start the game again.
    GameGlobal::Current().IsAppStarted = false;
    GlobalTimer::Unload();
    co_await NextFrame();
    if (SceneLoad::HasScene()) {
        FWDebugUtil::LogNote("MorvidUpdater.UnloadAll: waiting for Unload Scene");
        co_await SceneLoad::UnloadRoutine();
    }
    co_await WaitForUnloadUnusedAssets();
    co_await NextFrame();
}

} // namespace peldram
