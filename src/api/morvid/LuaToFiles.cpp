// Morvid's functions for the scripts' own files. A name is joined to the data folder as it is: where it leads is the
// scripts' business.
#include "api/morvid/LuaToGameFunc.h"
#include "assets/AssetBundleUri.h"
#include "core/Files.h"
#include "core/Log.h"
#include "script/LuaRgsHelper.h"
#include "services/codecs/Encrypt.h"

namespace peldram {

using namespace LuaRgsHelper;

namespace {

using Text = std::optional<std::string_view>;

constexpr std::string_view kBadName = "bad file name";
constexpr std::string_view kBadNameAndBlank = "bad file name ";

// A relative name such as "a/b.txt" becomes the data folder, a slash and "a/b.txt"; with absolute
// set the name is the path already.
std::string Resolve(const std::string& name, bool absolute = false) {
    return absolute ? name : AssetBundleUri::persistentDataPath() + "/" + name;
}

void RequireName(std::string_view name, std::string_view error = kBadName) {
    if (name.empty())
        Raise(error);
}

void CheckSaveArguments(std::string_view name, const Text& text) {
    RequireName(name);
    // Missing and empty differ here: an empty text passes and is saved as such.
    if (!text)
        Raise("param is not a text");
}

// Returns true or raises; a script does not see false from here. Raise has to leave by throwing,
// since nothing is returned after it.
bool Save(const std::string& path, std::string_view bytes) {
    try {
        // The folder is seen to before the file is written into it.
        AssetBundleUri::VerifyFileDir(path);
        ReplaceFile(path, bytes);
        return true;
    } catch (const std::exception& e) {
        Raise("fail save file " + path + " : " + e.what());
    }
}

// The caller picks the name shown in the error: LoadDataText gives the script's own name,
// LoadEncryptDataText the full path.
std::string Load(const std::string& path, const std::string& nameInError) {
    try {
        return ReadFile(path);
    } catch (const std::exception& e) {
        Raise("fail load file " + nameInError + " : " + e.what());
    }
}

bool SaveDataText(const std::string& name, Text text, bool absolute) {
    CheckSaveArguments(name, text);
    return Save(Resolve(name, absolute), *text);
}

bool SaveEncryptDataText(const std::string& name, Text text) {
    CheckSaveArguments(name, text);
    // An empty text becomes an empty file, without the leading kind byte that other texts get.
    if (text->empty())
        return Save(Resolve(name), {});
    std::string scrambled;
    // EncryptString fills scrambled and returns a kind, which is stored as a single byte in front
    // of the scrambled text. LoadEncryptDataText hands the whole content, that byte included, to
    // DecryptString.
    const auto kind = static_cast<char>(Encrypt::EncryptString(*text, scrambled));
    return Save(Resolve(name), kind + scrambled);
}

HostValue LoadDataText(const std::string& name, bool absolute) {
    RequireName(name, kBadNameAndBlank);
    const std::string path = Resolve(name, absolute);
    // A missing file gives false and an existing empty one gives an empty text, so scripts can
    // tell the two apart.
    return FileExists(path) ? HostValue(Load(path, name)) : false;
}

HostValue LoadEncryptDataText(const std::string& name, bool absolute) {
    RequireName(name);
    const std::string path = Resolve(name, absolute);
    if (!FileExists(path))
        return false;
    std::string text = Encrypt::DecryptString(Load(path, path));
    // Here an empty result also gives false, the same answer as for a missing file.
    return text.empty() ? false : HostValue(std::move(text));
}

bool DeleteFile(const std::string& name, bool absolute) {
    RequireName(name);
    const std::string path = Resolve(name, absolute);
    // A file that isn't there gives false without a log line; a failed removal gives false too,
    // but is logged.
    if (!FileExists(path))
        return false;
    try {
        RemoveFile(path);
        return true;
    } catch (const std::exception& e) {
        FWDebugUtil::Exception(e);
        return false;
    }
}

// As every clean-up, never through a link: one in the folder's place is no folder of files to delete, and one among
// its files is deleted itself.
void DeleteFilesEndingWith(const std::string& path, std::string_view suffix) {
    const FolderClearing folder(path, LinkInPlace::Keep);
    // DeleteFileByType catches this, logs it and returns false to the script.
    if (folder.LinkFound())
        throw std::system_error(ELOOP, std::generic_category(), "nothing is deleted through the link " + path);
    for (const FolderClearing::Entry& entry : folder.Entries()) {
        const std::string file = folder.PathOf(entry.name);
        // A link counts as a file only if FileExists accepts its path. Folders are passed over, so
        // the clearing does not descend into them.
        const bool isFile =
            entry.kind == FolderClearing::Kind::File || (entry.kind == FolderClearing::Kind::Link && FileExists(file));
        // The comparison is exact and knows nothing of extensions: "txt" picks both "a.txt" and
        // "notxt", but not "a.TXT".
        if (isFile && file.ends_with(suffix)) {
            FWDebugUtil::Log("DeleteFileByType:{0}", file);
            folder.Remove(entry.name);
        }
    }
}

bool DeleteFileByType(const std::string& name, std::string_view suffix, bool absolute) {
    RequireName(name, "bad directory name");
    // Every path ends with the empty suffix, so without this check an empty one would delete all
    // the files in the folder.
    RequireName(suffix, "bad file type");
    const std::string folder = Resolve(name, absolute);
    try {
        AssetBundleUri::VerifyDir(folder);
    } catch (const std::exception&) {
        // A folder that can't be verified is a script error, whereas a failure while deleting is
        // logged and returned as false. Files removed before such a failure stay removed.
        Raise("bad directory");
    }
    try {
        DeleteFilesEndingWith(folder, suffix);
        return true;
    } catch (const std::exception& e) {
        FWDebugUtil::Exception(e);
        return false;
    }
}

bool SaveImageToGallery(const std::string& path) {
    RequireName(path, kBadNameAndBlank);
    if (!FileExists(path))
        return false;
    AssetBundleUri::SaveImg2Gallery(path);
    return true;
}

} // namespace

void LuaToGameFunc::AddFileFunctions() {
    // An empty name would resolve to the data folder itself, so it is ruled out before the lookup.
    FunctionX("IsDir", [](const std::string& name) { return !name.empty() && DirectoryExists(Resolve(name)); });
    FunctionX("IsFileExists", [](const std::string& name) { return !name.empty() && FileExists(Resolve(name)); });
    // This function and VerifyDir take the path as given, without joining it to the data folder.
    FunctionX("VerifyFileDir",
              [](const std::string& path) { return !path.empty() && AssetBundleUri::VerifyFileDir(path); });
    FunctionX("VerifyDir", [](const std::string& path) { return !path.empty() && AssetBundleUri::VerifyDir(path); });
    FunctionX("SaveDataText", SaveDataText);
    FunctionX("LoadDataText", LoadDataText);
    FunctionX("SaveEncryptDataText", SaveEncryptDataText);
    FunctionX("LoadEncryptDataText", LoadEncryptDataText);
    FunctionX("DeleteFile", DeleteFile);
    FunctionX("DeleteFileByType", DeleteFileByType);
    FunctionX("Game_iOSSaveImg2Photo", SaveImageToGallery);
}

} // namespace peldram
