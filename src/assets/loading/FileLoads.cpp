// The catalogue's loads of files as text, bytes and lines.
#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleUri.h"
#include "assets/loading/LoadTimer.h"
#include "core/Files.h"
#include "core/TextFile.h"
#include "core/UTF8.h"
#include "platform/engine/TextAsset.h"
#include "platform/package/Resources.h"

#include <sys/stat.h>

namespace peldram {
namespace {

// Scripts choose the names, so a name must not lead out of the folder.
std::optional<std::string> ExistingPath(const std::string& dir, std::string_view file, std::string_view e) {
    // The parts are joined as they are, so dir must end with its separator and e must bring its
    // dot, as in "res/", "ui/menu" and ".txt". The check covers the name with e appended.
    const std::string name = std::string(file).append(e);
    if (!IsPathBelow(name) || !FileExists(dir + name))
        return std::nullopt;
    return dir + name;
}

Handle<TextAsset> LoadTextResource(std::string_view file) {
    const Handle<TextAsset> text = Resources::Load(file).As<TextAsset>();
    return text && !text->IsUnreadable() ? text : nullptr;
}

// Nothing unless the entry is a plain file in a package.
RawData LoadFile(const AssetSources& sources, const Vbz3AssetInfo& entry) {
    if (!entry.IsPackageFile(FileType::Raw))
        return {};
    // The caller's timing scope reads this label when it ends, so its note names the step and not
    // the method.
    ABStackWrap::foo = "LoadPackageRaw";
    return sources.LoadPackageRaw(entry);
}

} // namespace

RawData AssetBundleManager::LoadRaw(std::string_view file) {
    const ABStackWrap timer("AssetBundleManager.LoadRaw", file);
    const Vbz3AssetInfo* entry = Current().Find(file);
    // An entry outside Resources is settled here: one in a bundle gives nothing and is not tried
    // as a resource. Only unknown names and Resources entries go on to the text resource.
    if (entry && entry->sourceType != SourceType::Resources)
        return LoadFile(*Current().mSources, *entry);
    const Handle<TextAsset> text = LoadTextResource(file);
    return text ? RawData(text->bytes()) : RawData();
}

// No value means that nothing could be read; an empty text resource still gives an empty string.
std::optional<std::string> AssetBundleManager::LoadText(std::string_view file) {
    const ABStackWrap timer("AssetBundleManager.LoadText", file);
    const Vbz3AssetInfo* entry = Current().Find(file);
    if (entry && entry->sourceType != SourceType::Resources) {
        const RawData raw = LoadFile(*Current().mSources, *entry);
        return raw.valid() ? std::optional(UTF8::Utf8ToString(raw.View())) : std::nullopt;
    }
    const Handle<TextAsset> text = LoadTextResource(file);
    return text ? std::optional(std::string(text->text())) : std::nullopt;
}

// A replacement file wins over the catalogue. The ending e belongs to the replacement's name only,
// so the fallback looks up file without it.
std::optional<std::string> AssetBundleManager::ABLoadText(std::string_view file, std::string_view e) {
    const std::optional<std::string> path = OverridePath(file, e);
    return path ? DecodeTextFile(ReadFile(*path)) : LoadText(file);
}

RawData AssetBundleManager::ABLoadRaw(std::string_view file, std::string_view e) {
    if (const AssetBundleUri& uri = AssetBundleUri::Current(); uri.m_exists_res) {
        if (std::optional<std::string> bytes = LoadReplacementBytes(uri.m_dir_res, file, e))
            return RawData(std::move(*bytes));
    }
    return LoadRaw(file);
}

std::optional<std::string> AssetBundleManager::ABLoadBytes(std::string_view file, std::string_view e) {
    return ABLoadRaw(file, e).TakeBytes();
}

std::optional<std::string> AssetBundleManager::LoadReplacementBytes(const std::string& dir, std::string_view file,
                                                                    std::string_view e) {
    const std::optional<std::string> path = ExistingPath(dir, file, e);
    if (!path)
        return std::nullopt;
    const std::string bytes = ReadFile(*path);
    // UTF-16 text is decoded, while other content loses only a leading byte order mark. What
    // remains is a view into the local bytes, so it is copied before they go.
    return bytes.starts_with(kUtf16LittleEndianMark) ? DecodeTextFile(bytes) : std::string(WithoutByteOrderMark(bytes));
}

std::optional<std::string> AssetBundleManager::OverridePath(std::string_view file, std::string_view e) {
    const AssetBundleUri& uri = AssetBundleUri::Current();
    return uri.m_exists_res ? ExistingPath(uri.m_dir_res, file, e) : std::nullopt;
}

std::chrono::system_clock::time_point AssetBundleManager::GetFileTime(std::string_view file, std::string_view e) {
    const std::optional<std::string> path = OverridePath(file, e);
    struct stat status {};
    // Without a replacement the time is the earliest there is, so a real file's time compares as
    // later.
    if (!path || stat(path->c_str(), &status) != 0)
        return std::chrono::system_clock::time_point::min();
    // from_time_t takes whole seconds; without the nanoseconds, two changes within one second
    // would look alike.
    return std::chrono::system_clock::from_time_t(status.st_mtime) + std::chrono::nanoseconds(status.st_mtim.tv_nsec);
}

std::optional<std::vector<std::string>> AssetBundleManager::ABLoadLines(const std::optional<std::string>& bytes) {
    if (!bytes)
        return std::nullopt;
    return LoadLines(UTF8::Accepted(*bytes));
}

std::vector<std::string> AssetBundleManager::LoadLines(std::string_view text) {
    constexpr std::string_view kBreaks = "\r\n";
    std::vector<std::string> lines;
    // A run of breaks counts as one, so blank lines vanish: "a\r\n\r\nb" gives "a", start becomes
    // 1, moves on to 5 and gives "b". For a last line without a break, npos minus start is at
    // least what is left, and substr stops at the end.
    for (std::size_t start = 0; (start = text.find_first_not_of(kBreaks, start)) != std::string_view::npos;)
        start += lines.emplace_back(text.substr(start, text.find_first_of(kBreaks, start) - start)).size();
    return lines;
}

} // namespace peldram
