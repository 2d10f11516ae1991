#include "services/console/DataFileCommand.h"

#include "assets/AssetBundleUri.h"
#include "core/Files.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "services/console/GMTcpEvents.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>

namespace peldram {
namespace {

namespace fs = std::filesystem;

// The console's times count 100 ns from the start of 1601.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsBeforeUnixTime = 11'644'473'600;

fs::path TargetPath(const std::string& name) {
    fs::path path = AssetBundleUri::persistentDataPath();
    bool confined = IsPathBelow(name);
    for (const std::string_view segment : Split(name, '/')) {
        if (confined && !segment.empty() && segment != ".") {
            path /= segment;
            confined = !fs::is_symlink(path);
        }
    }
    if (!confined)
        throw std::invalid_argument("the name leads out of the data folder: " + name);
    return path;
}

// The files and folders in a folder; no links, pipes or devices.
std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_symlink() && (entry.is_directory() || entry.is_regular_file()))
            entries.push_back(entry.path());
    }
    return entries;
}

std::string DescribeFile(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0)
        throw std::system_error(errno, std::generic_category(), file.string());
    std::tm local{};
    ::localtime_r(&status.st_mtime, &local);
    char written[64] = {};
    std::strftime(written, sizeof written, "%Y-%m-%d %H:%M:%S", &local);
    return Format("[\"{0}\",{1}]", written, status.st_size);
}

void collectsFile(std::string& listing, const fs::path& folder) {
    listing += '{';
    for (const fs::path& entry : Entries(folder)) {
        if (listing.back() != '{')
            listing += ',';
        listing += QuoteJson(entry.filename().string()) + ':';
        if (fs::is_directory(entry))
            collectsFile(listing, entry);
        else
            listing += DescribeFile(entry);
    }
    listing += '}';
}

void getFile(TextRecord& reply, const fs::path& path, const std::string& name) {
    reply.Set("name", name);
    if (fs::is_regular_file(path)) {
        HostTcpStream::CheckLimitThenThrow(static_cast<std::int64_t>(fs::file_size(path)));
        reply.Set("isdir", "false");
        GMTcpEvents::Send(reply, ReadFile(path));
    } else if (fs::is_directory(path)) {
        reply.Set("isdir", "true");
        GMTcpEvents::Send(reply);
        for (const fs::path& entry : Entries(path))
            getFile(reply, entry, (name.empty() ? "" : name + "/") + entry.filename().string());
    }
}

void SetWriteTime(const fs::path& file, const std::string& time) {
    const std::int64_t ticks = ParseNumber<std::int64_t>(time).value_or(-1);
    if (ticks < 0)
        throw std::invalid_argument(Format("{0} is not a file time", time));
    const timespec times[] = {{0, UTIME_OMIT},
                              {ticks / kTicksPerSecond - kSecondsBeforeUnixTime, ticks % kTicksPerSecond * 100}};
    if (::utimensat(AT_FDCWD, file.c_str(), times, 0) != 0)
        throw std::system_error(errno, std::generic_category(), file.string());
}

void putFile(const EventInfo& info, const fs::path& path) {
    if (info["isdir"] == "true")
        return CreateDirectories(path);
    // The temporary file that replaces it would lie outside.
    if (path == AssetBundleUri::persistentDataPath())
        throw std::invalid_argument("a file needs a name");
    AssetBundleUri::VerifyFileDir(path);
    ReplaceFile(path, info.m_byData);
    SetWriteTime(path, info.Require("time"));
}

// Through the handle of the folder that holds it, as every clean-up deletes, so that a folder swapped for a link
// after the name was checked is never deleted through.
void removeFile(const fs::path& target) {
    const fs::path path = target.has_filename() ? target : target.parent_path();
    const FolderClearing folder(path.parent_path().string(), LinkInPlace::Follow);
    if (folder.IsOpen())
        folder.Remove(path.filename().string());
}

} // namespace

void GM_handle_data_file(const EventInfo& info) {
    const std::string kind = info["kind"].value_or("");
    // A missing name is not the empty one, which means everything.
    const std::string name = info.Require("name");
    const fs::path target = TargetPath(name);
    TextRecord reply{{"event", info.Require("event")},
                     {"kind", kind},
                     {"name", name},
                     {"root", AssetBundleUri::persistentDataPath()}};

    if (kind == "get")
        return getFile(reply, target, name);
    if (kind == "list" && fs::is_directory(target)) {
        std::string listing;
        collectsFile(listing, target);
        reply.Set("data", std::move(listing));
    } else if (kind == "list") {
        GMTcpEvents::Log(LOG_TYPE::Error, "bad directory name : {0}", target.string());
    } else if (kind == "put") {
        putFile(info, target);
    } else if (kind == "del") {
        removeFile(target);
    }
    GMTcpEvents::Send(reply);
}

} // namespace peldram
