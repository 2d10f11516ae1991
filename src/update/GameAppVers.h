// What the update needs to know before it starts: the routes, the update script and its texts, all read from the
// version-config package. A downloaded copy of that package hides the installed one entry by entry.
#pragma once

#include "core/Service.h"
#include "tables/text/LocalizedTexts.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>

namespace peldram {

class GameAppVers : public Service<GameAppVers> {
public:
    GameAppVers();
    ~GameAppVers();

    // False, with an error in the log, when there are no routes for this build. It releases the package library when
    // it is done, so it must not run while the asset catalogue is initialised.
    static bool LoadConfig();

    // The whole route configuration, and the part of it for this build's sign. Null until they are loaded.
    std::unique_ptr<nlohmann::ordered_json> mAllCfg;
    nlohmann::ordered_json* mRouteCfg = nullptr;

    // The update script's source; empty when no package has had one.
    std::string scriptFile;
    // The language of the update texts: "zh_cn" or "en_us".
    std::string mVersl10nName = "zh_cn";
    LocalizedTexts mVersTexts;

private:
    // Gives the route configuration's text.
    std::optional<std::string> LoadConfigPkg();
    bool SelectRoutes(std::string_view text);
};

} // namespace peldram
