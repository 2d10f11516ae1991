#include "core/Files.h"
#include "core/Log.h"
#include "core/Text.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/TextAsset.h"
#include "platform/package/Resources.h"
#include "update/GameAppVers.h"

namespace peldram {
namespace {

// An application with fewer lines in its list of packages is only a starter.
constexpr std::size_t kLeastPackageLines = 4;

void Delete(const std::string& path) {
    FWDebugUtil::LogNote("[GameAppVers]delete file path, {0}", path);
    RemoveFile(path);
}

void DeleteEach(const std::string& folder, std::string_view ending) {
    for (const std::string& path : FilesIn(folder)) {
        if (path.ends_with(ending))
            Delete(path);
    }
}

// Anything can write to a shared folder, so there only the updater's own packages and bundles go, and a link in its
// place is the configured folder's own business.
bool IsSharedUpdateFolder() {
    const AssetBundleUri& uri = AssetBundleUri::Current();
    return uri.m_dir_update != uri.m_dir_root + "update/";
}

// The game opens none of these, so one that stays does no harm.
void DeleteLeftovers(const std::string& folder) {
    for (const std::string& path : FilesIn(folder)) {
        try {
            Delete(path);
        } catch (const std::exception& e) {
            FWDebugUtil::LogError("[GameAppVers] delete file error, {0}", path);
            FWDebugUtil::Exception(e);
        }
    }
}

} // namespace

void GameAppVers::CheckFirstRun() {
    FWDebugUtil::LogNote("[GameAppVers]checkFirstRun");
    if (Preferences::GetString(mPrefsAppVer) == AssetBundleUri::appVersion())
        return CheckVerifyVersDir();

    FWDebugUtil::LogNote("[GameAppVers]checkFirstRun Delete All Files");
    if (!deleteUpdateFiles(true))
        return;
    Preferences::SetString(mPrefsAppVer, AssetBundleUri::appVersion());
    Preferences::DeleteKey(mPrefsClientVer);
    Preferences::DeleteKey(mPrefsBaseRes);
    // Or a run that is killed would have its downloads thrown away by the next.
    Preferences::Save();
}

bool GameAppVers::deleteUpdateFiles(bool deleteVerDir) {
    const AssetBundleUri& uri = AssetBundleUri::Current();
    try {
        CheckVerifyVersDir();
        DeleteEach(uri.m_dir_update, ".bytes");
        DeleteEach(uri.m_dir_update, ".vbz3");
        if (!IsSharedUpdateFolder())
            DeleteLeftovers(uri.m_dir_update);
        if (deleteVerDir)
            DeleteEach(uri.m_dir_vers, "");
        return true;
    } catch (const std::exception& e) {
        FWDebugUtil::LogError("[GameAppVers]delete file error！！！");
        FWDebugUtil::Exception(e);
        return false;
    }
}

// The update script clears both folders too, so before it runs neither may be a link, whatever the version.
void GameAppVers::CheckVerifyVersDir() {
    const AssetBundleUri& uri = AssetBundleUri::Current();
    if (!IsSharedUpdateFolder())
        BeginClearing(uri.m_dir_update);
    BeginClearing(uri.m_dir_vers);
    AssetBundleUri::VerifyDir(uri.m_dir_update);
    AssetBundleUri::VerifyDir(uri.m_dir_vers);
}

bool GameAppVers::CheckNeedDownloadBase() {
    if (!Preferences::GetString(mPrefsBaseRes).empty())
        return false;
    FWDebugUtil::LogNote("[GameUpdater]CheckNeedDownloadBase");
    const auto packages = Resources::Load("vbz3_idx").As<TextAsset>();
    return packages && Split(packages->text(), '\n').size() < kLeastPackageLines;
}

void GameAppVers::SetFinishedDownloadBase() {
    Preferences::SetString(mPrefsBaseRes, "Okay");
}

} // namespace peldram
