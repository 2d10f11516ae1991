#include "core/Files.h"
#include "core/Log.h"
#include "core/Text.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/TextAsset.h"
#include "platform/package/Resources.h"
#include "update/GameAppVers.h"

#include <sys/stat.h>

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

// A link in the place of a folder of the data folder could point anywhere, and what is deleted is the link.
void UnlinkFolder(const std::string& folder) {
    const std::string path = folder.substr(0, folder.find_last_not_of('/') + 1);
    if (struct stat status{}; lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
        Delete(path);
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
    // Anything can write to a shared folder, so there only the updater's own packages and bundles go.
    const bool isShared = uri.m_dir_update != uri.m_dir_root + "update/";
    try {
        if (!isShared)
            UnlinkFolder(uri.m_dir_update);
        UnlinkFolder(uri.m_dir_vers);
        CheckVerifyVersDir();
        DeleteEach(uri.m_dir_update, ".bytes");
        DeleteEach(uri.m_dir_update, ".vbz3");
        if (!isShared)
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

void GameAppVers::CheckVerifyVersDir() {
    AssetBundleUri::VerifyDir(AssetBundleUri::Current().m_dir_update);
    AssetBundleUri::VerifyDir(AssetBundleUri::Current().m_dir_vers);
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
