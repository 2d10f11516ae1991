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

void Delete(const FolderClearing& folder, const std::string& name) {
    FWDebugUtil::LogNote("[GameAppVers]delete file path, {0}", folder.PathOf(name));
    folder.Remove(name);
}

// Only the files directly in the folder go, never its folders.
void DeleteEach(const FolderClearing& folder, std::string_view ending) {
    for (const FolderClearing::Entry& entry : folder.Entries()) {
        if (entry.kind != FolderClearing::Kind::Folder && entry.name.ends_with(ending))
            Delete(folder, entry.name);
    }
}

// Anything can write to a shared folder, so there only the updater's own packages and bundles go, and a link in its
// place is the configured folder's own business.
bool IsSharedUpdateFolder() {
    const AssetBundleUri& uri = AssetBundleUri::Current();
    return uri.m_dir_update != uri.m_dir_root + "update/";
}

// The game opens none of these, so one that stays does no harm.
void DeleteLeftovers(const FolderClearing& folder) {
    for (const FolderClearing::Entry& entry : folder.Entries()) {
        if (entry.kind == FolderClearing::Kind::Folder)
            continue;
        try {
            Delete(folder, entry.name);
        } catch (const std::exception& e) {
            FWDebugUtil::LogError("[GameAppVers] delete file error, {0}", folder.PathOf(entry.name));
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

// A link in the place of either folder is removed rather than deleted through; what it led to is no download of ours.
bool GameAppVers::deleteUpdateFiles(bool deleteVerDir) {
    const AssetBundleUri& uri = AssetBundleUri::Current();
    try {
        CheckVerifyVersDir();
        const FolderClearing update(uri.m_dir_update,
                                    IsSharedUpdateFolder() ? LinkInPlace::Follow : LinkInPlace::Remove);
        const FolderClearing versions(uri.m_dir_vers, LinkInPlace::Remove);
        CheckVerifyVersDir();
        DeleteEach(update, ".bytes");
        DeleteEach(update, ".vbz3");
        if (!IsSharedUpdateFolder())
            DeleteLeftovers(update);
        if (deleteVerDir)
            DeleteEach(versions, "");
        return true;
    } catch (const std::exception& e) {
        FWDebugUtil::LogError("[GameAppVers]delete file error！！！");
        FWDebugUtil::Exception(e);
        return false;
    }
}

// A link in the place of either folder is read through, and a clean-up removes it only when it would delete there. One
// that leads to no folder goes now, or the folder could not be made.
void GameAppVers::CheckVerifyVersDir() {
    for (const std::string& folder : {AssetBundleUri::Current().m_dir_update, AssetBundleUri::Current().m_dir_vers}) {
        if (!DirectoryExists(folder))
            const FolderClearing link(folder, LinkInPlace::Remove);
        AssetBundleUri::VerifyDir(folder);
    }
}

void GameAppVers::DeleteDownload(const std::string& path) {
    const AssetBundleUri& uri = AssetBundleUri::Current();
    const bool inUpdate = path.starts_with(uri.m_dir_update);
    if (inUpdate && IsSharedUpdateFolder())
        return (void)RemoveBelow(uri.m_dir_update, path);
    if (!path.starts_with(uri.m_dir_root))
        return RemoveFile(path);
    if (!RemoveBelow(uri.m_dir_root, path))
        return;
    if (inUpdate) {
        FWDebugUtil::LogWarning("[GameAppVers]the content version {0} is forgotten with the link",
                                Preferences::GetString(mPrefsClientVer));
        Preferences::DeleteKey(mPrefsClientVer);
        Preferences::DeleteKey(mPrefsBaseRes);
        Preferences::Save();
    }
    CheckVerifyVersDir();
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
