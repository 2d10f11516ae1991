/*
 * Works out the folders for assets and updates and fixes them when the object is constructed. They
 * lie below the persistent data folder, except that a build may take its updates from a shared
 * one. The m_dir_ paths end in a slash, so a name can be appended directly. Other functions keep
 * the client version in the preferences and make missing folders.
 */
#include "assets/AssetBundleUri.h"

#include "core/BuildSettings.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "platform/activity/Activity.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"

#include <cerrno>
#include <system_error>

namespace peldram {
namespace {

std::string MakeRootPath(const std::string& folder) {
    return folder.ends_with('/') ? folder : folder + '/';
}

// Other programs can write to the shared folder, so it is used only in a build that asks for it.
std::string ChooseUpdateFolder(const std::string& root) {
    const std::string& shared = BuildSettings::Text("shared_update_folder");
    // Both the flag and an existing folder are needed; otherwise updates go to update/ below the
    // root.
    return BuildSettings::Flag("use_shared_update_folder") && DirectoryExists(shared) ? MakeRootPath(shared)
                                                                                      : root + "update/";
}

// 1.2.3.4 becomes 1.2.4.4; a version of any other shape stays as it is.
std::string FirstClientVersion(const std::string& appVersion) {
    const std::vector<std::string_view> parts = Split(appVersion, '.');
    // A third part that is not a number leaves the version unchanged. The sum is made in 64 bits,
    // so 2147483647 becomes 2147483648 without overflow.
    const std::optional<std::int32_t> third = parts.size() == 4 ? ParseNumber<std::int32_t>(parts[2]) : std::nullopt;
    return third ? Format("{0}.{1}.{2}.{3}", parts[0], parts[1], std::int64_t{*third} + 1, parts[3]) : appVersion;
}

} // namespace

// Members are initialised in the order the class declares them, so mPersistentDataPath must stay
// ahead of m_dir_root, and that ahead of the paths built from it. m_exists_res is read once; a res
// folder made later does not change it.
AssetBundleUri::AssetBundleUri()
    : mAppDataPath(Application::Current().dataPath),
      mPersistentDataPath(GetPersistentDataPath()),
      m_dir_root(MakeRootPath(mPersistentDataPath)),
      m_dir_update(ChooseUpdateFolder(m_dir_root)),
      m_dir_vers(m_dir_root + "vers/"),
      m_dir_res(m_dir_root + "res/"),
      m_dir_cache(m_dir_root + "CACHE/"),
      m_dir_cfg(m_dir_root + "cfg/"),
      m_exists_res(DirectoryExists(m_dir_res)) {}

const std::string& AssetBundleUri::GetPersistentDataPath() {
    return Application::Current().persistentDataPath;
}

const std::string& AssetBundleUri::appVersion() {
    return BuildSettings::Text("app_version");
}

std::string AssetBundleUri::currentVersion() {
    std::string version = Preferences::GetString(mPrefsClientVer);
    // Once stored, the version is returned as it is, even when appVersion changes later.
    if (version.empty()) {
        version = FirstClientVersion(appVersion());
        Preferences::SetString(mPrefsClientVer, version);
        FWDebugUtil::LogNote("初始化版本号, {0}", version);
    }
    return version;
}

bool AssetBundleUri::VerifyDir(const std::string& dir) {
    CreateDirectories(dir);
    // Never false: a folder that cannot be made is reported by an exception from
    // CreateDirectories.
    return true;
}

bool AssetBundleUri::VerifyFileDir(const std::string& file) {
    // Its folder could be made, but the file never could, so nothing is made.
    if (file.find('\0') != std::string::npos)
        throw std::system_error(EINVAL, std::generic_category(), "cannot make a folder for a path with a NUL in it");
    return VerifyDir(ParentDirectory(file));
}

void AssetBundleUri::SaveImg2Gallery(const std::string& file) {
    Activity::Call("save_into_gallery", {file});
}

} // namespace peldram
