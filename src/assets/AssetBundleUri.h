// Where the installation keeps its files, and how the build names itself. The values are fixed at start-up, and every
// folder ends with "/".
#pragma once

#include "core/Service.h"

#include <string>
#include <string_view>

namespace peldram {

class AssetBundleUri : public Service<AssetBundleUri> {
public:
    static constexpr std::string_view m_app_platform = "Android";
    static constexpr std::string_view m_app_sign = "Pro";
    static constexpr std::string_view m_app_maker = "Dazedi";

    // The preference that holds the version of the installed content.
    static constexpr std::string_view mPrefsClientVer = "r14vwClientVer";

    AssetBundleUri();

    // The application archive.
    static const std::string& dataPath() { return Current().mAppDataPath; }
    static const std::string& persistentDataPath() { return Current().mPersistentDataPath; }
    static const std::string& GetPersistentDataPath();

    static const std::string& appVersion();
    // The version of the installed content. The first read derives it from the application's and stores it.
    static std::string currentVersion();

    // These create the folder with its missing ancestors and return true, or throw.
    static bool VerifyDir(const std::string& dir);
    static bool VerifyFileDir(const std::string& file);

    // Asks the activity to add a picture to the device's gallery. There is no answer.
    static void SaveImg2Gallery(const std::string& file);

    const std::string mAppDataPath;
    const std::string mPersistentDataPath;
    const std::string m_dir_root;
    // Downloaded packages and bundles, which take the place of the archive's.
    const std::string m_dir_update;
    const std::string m_dir_vers;
    // A developer's loose files, which take the place of packaged texts and scripts.
    const std::string m_dir_res;
    const std::string m_dir_cache;
    const std::string m_dir_cfg;
    const bool m_exists_res;

    // Switches on the timing notes of asset loads.
    bool m_abnote_enable = false;
};

} // namespace peldram
