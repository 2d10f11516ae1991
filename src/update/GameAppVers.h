// What the update needs to know before it starts: the routes, the update script and its texts, all read from the
// version-config package, and which versions are installed. A downloaded copy of that package hides the installed one
// entry by entry.
#pragma once

#include "assets/AssetBundleUri.h"
#include "core/Service.h"
#include "platform/engine/routines/Routine.h"
#include "tables/text/LocalizedTexts.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace peldram {

class GameAppVers : public Service<GameAppVers> {
public:
    // Preferences: whether the base resources are complete, the content's version, and the application's version at
    // the last clean start.
    static constexpr std::string_view mPrefsBaseRes = "r14vwBaseRes";
    static constexpr std::string_view mPrefsClientVer = AssetBundleUri::mPrefsClientVer;
    static constexpr std::string_view mPrefsAppVer = "r14vwAppVer";

    GameAppVers();
    ~GameAppVers();

    // Updater mode: the first when the application object is created, the second when it starts.
    static void PreloadUpdateBundle();
    static void StartUpdate();

    // False, with an error in the log, when there are no routes for this build. It releases the package library when
    // it is done, so it must not run while the asset catalogue is initialised.
    static bool LoadConfig();
    // A value of the configuration. What is no text reads as empty, and is logged unless it is null.
    static std::string AsString(const nlohmann::ordered_json& value);
    // The update text for an id such as "update.checking", or else the id.
    static std::string getLocaleText(std::string_view id);

    // 2 when `a` is newer, -1 when it is older, 0 when they are equal. The one with more parts is the newer.
    static int checkVersionCompare(std::string_view a, std::string_view b);

    // Makes the fastest server of the "Ping" group the option server, and puts it in front of the routes that are not
    // addresses yet. Blocks for up to three seconds a server. False, with nothing changed, when none answers.
    static bool PingByUDPAddr();

    // Throws away the downloads of another application version.
    static void CheckFirstRun();
    // Subfolders are left alone.
    static bool deleteUpdateFiles(bool deleteVerDir);
    static void CheckVerifyVersDir();
    // Deletes a file of the update script's, never through a link: one in the place of update/ or vers/, or of a
    // folder in them, is removed instead. A link removed from update/ took with it the files that the stored versions
    // describe, so they are forgotten too, and the next update fetches what it needs.
    static void DeleteDownload(const std::string& path);

    // Whether the application came with too few packages to play, and the rest has not been fetched yet.
    static bool CheckNeedDownloadBase();
    static void SetFinishedDownloadBase();

    // Ends the running game's timers and scene, before a second update in one process.
    static Routine UnloadAll();

    // The whole route configuration, and the part of it for this build's sign. Null until they are loaded.
    std::unique_ptr<nlohmann::ordered_json> mAllCfg;
    nlohmann::ordered_json* mRouteCfg = nullptr;

    // Times a round trip to a server ("host:port") in milliseconds, or gives -1. Ping times are whole milliseconds, so
    // equal ones are common; a test that must see a tie gives its own.
    std::function<int(std::string_view address, int timeout)> ping;

    // The language of the update texts: "zh_cn" or "en_us".
    std::string mVersl10nName = "zh_cn";
    LocalizedTexts mVersTexts;

private:
    // Gives the route configuration's text.
    std::optional<std::string> LoadConfigPkg();
    bool SelectRoutes(std::string_view text);
};

} // namespace peldram
