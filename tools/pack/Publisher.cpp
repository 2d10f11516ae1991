/*
 * Checks a release's signed containers, writes patches to them from the files of the same name in
 * the site's release folders, and then writes the manifest. PublishRelease handles the files one
 * by one, and PublishFile returns each one's manifest entry. Paths in the manifest are relative to
 * the site, while files are read and written with the site in front.
 */
#include "pack/Publisher.h"

#include "core/Files.h"
#include "core/Format.h"
#include "core/Md5.h"
#include "core/Text.h"
#include "core/settings/JsonHelper.h"
#include "pack/SourceFiles.h"
#include "platform/package/container/Patch.h"

#include <algorithm>

namespace peldram {
namespace {

constexpr char kPatchFolder[] = "patches";

// The update script refuses a manifest with any other name in it.
bool IsContainerName(std::string_view name) {
    // The count is tested before the parts are indexed, and it refuses a name with a second dot,
    // such as "a.b.vbz3".
    const std::vector<std::string_view> parts = Split(name, '.');
    const auto isPlain = [](char c) { return IsDigit(c) || ToLower(c) != ToUpper(c) || c == '_' || c == '-'; };
    return parts.size() == 2 && std::ranges::all_of(parts[0], isPlain) && (parts[1] == "vbz3" || parts[1] == "bytes");
}

// Likewise with any other version.
bool IsVersion(std::string_view text) {
    // all_of is true for an empty part, so "1..2" would pass without the first test.
    const auto isNumber = [](std::string_view part) { return !part.empty() && std::ranges::all_of(part, IsDigit); };
    return std::ranges::all_of(Split(text, '.'), isNumber);
}

Json Describe(const std::string& path, std::string_view bytes) {
    return {{"path", path}, {"size", bytes.size()}, {"md5", Md5Hex(bytes)}};
}

Json PublishFile(const std::string& site, const std::string& version, const std::string& name) {
    if (!IsContainerName(name))
        throw std::runtime_error("expected letters, digits, - or _, and then .vbz3 or .bytes");
    const std::string path = version + "/" + name;
    const std::string bytes = ReadFile(site + "/" + path);
    const Container target = Container::FromBytes(bytes);
    if (!target.Index().IsSigned())
        throw std::runtime_error("sign it first, or the game will refuse it");

    Json file{{"name", name}};
    file.update(Describe(path, bytes));
    for (const std::string& release : ListFolder(site)) {
        const std::string basePath = Format("{0}/{1}/{2}", site, release, name);
        // Passes over releases without this file, and also the manifest, which lies in the site
        // beside the folders.
        if (!FileExists(basePath))
            continue;
        std::string base = ReadFile(basePath);
        // Must be taken before `base` is moved from. The digest names the patch and is its key, so
        // releases with identical files share one entry.
        const std::string digest = Md5Hex(base);
        const std::string patch =
            About(basePath, [&] { return MakePatch(Container::FromBytes(std::move(base)), target); });
        const std::string patchPath = Format("{0}/{1}/{2}.{3}", version, kPatchFolder, name, digest);
        CreateDirectories(ParentDirectory(site + "/" + patchPath));
        ReplaceFile(site + "/" + patchPath, patch);
        file["patches"][digest] = Describe(patchPath, patch);
    }
    return file;
}

} // namespace

void PublishRelease(const std::string& site, const std::string& version) {
    const std::string folder = site + "/" + version;
    if (!IsVersion(version))
        throw std::runtime_error(version + ": expected a version such as 1.0.2.0");
    if (!DirectoryExists(folder))
        throw std::runtime_error(folder + ": expected a folder");

    Json files = Json::array();
    for (const std::string& name : ListFolder(folder)) {
        // The patches of an earlier run lie in the release folder too, and are not containers to
        // publish.
        if (name != kPatchFolder)
            files.push_back(About(folder + "/" + name, [&] { return PublishFile(site, version, name); }));
    }
    // Written last, so if any file is refused the previous manifest stays in place, although some
    // new patches may already be there.
    ReplaceFile(site + "/manifest.json", Json{{"version", version}, {"files", files}}.dump(2) + "\n");
}

} // namespace peldram
