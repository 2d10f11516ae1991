/*
 * Walks a content folder and turns the sources in it into assets ready for a container.
 * ListSources gives paths below the folder, and ConvertSource takes one of them with the same
 * folder and picks the conversion by its extension: pictures become texture records, JSON is
 * checked but kept as text, sounds are synthesized, and what is not recognized is stored raw.
 * Fonts and atlases yield two assets, first the object or template, then the font file or the
 * sheet. No state is kept between calls, and failures are thrown.
 */
#include "pack/SourceFiles.h"

#include "core/Files.h"
#include "core/Log.h"
#include "core/Text.h"
#include "pack/Atlas.h"
#include "pack/SourceChecks.h"
#include "pack/Synthesizer.h"
#include "platform/package/AssetJson.h"
#include "platform/package/AssetNames.h"

#include <algorithm>
#include <filesystem>

namespace peldram {
namespace {

constexpr const char* kSystemFontFolder = "/usr/share/fonts/";

bool IsAtlas(std::string_view path) {
    return ExtensionOf(path) == ".atlas";
}

// What a link leads to is packed as if it stood there, but one that leads out of the folder is named, since it takes
// in what nobody looking at the folder sees.
void WarnOfLinkOut(const std::string& root, const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    const std::filesystem::path folder = std::filesystem::weakly_canonical(root, error);
    // Compares whole path elements, not characters: for the folder /a/b a target /a/b/c uses up
    // the folder and is inside, while /a/bc/d stops at "b" and is outside. Both paths are resolved
    // first, so a root that is itself a link raises no false alarm.
    const auto [end, _] = std::ranges::mismatch(folder, target);
    if (end != folder.end())
        FWDebugUtil::LogWarning("{0} is a link out of {1}, to {2}; that is packed", path, root, target.string());
}

// `prefix` is empty or ends in a slash, and is what the collected paths begin with. An atlas
// folder is not entered but collected as one path, since its pictures are packed together.
void CollectSources(const std::string& root, const std::string& prefix, std::vector<std::string>& paths) {
    for (const std::string& name : ListFolder(root + "/" + prefix)) {
        const std::string path = root + "/" + prefix + name;
        WarnOfLinkOut(root, path);
        if (DirectoryExists(path) && !IsAtlas(name))
            CollectSources(root, prefix + name + "/", paths);
        else if (FileExists(path) || DirectoryExists(path))
            paths.push_back(prefix + name);
        else
            throw std::runtime_error(path + " is no regular file, and only files and folders are packed");
    }
}

std::string ReadSystemFont(std::string_view name) {
    const std::string path = kSystemFontFolder + std::string(name);
    if (!FileExists(path))
        throw std::runtime_error(path + " is not installed; scripts/packages.txt names the font packages");
    return ReadFile(path);
}

// Which components and fields exist only the running game knows, so the rest is checked when the file is loaded.
std::string CheckedJson(std::string text) {
    if (!ParseAssetJson(text).is_object())
        throw std::runtime_error("expected a JSON object");
    // The parsed value served only as a check; the text is stored as it was written.
    return text;
}

PackedAsset ConvertFile(const std::string& path, std::string bytes) {
    const std::string extension = ToLower(ExtensionOf(path));
    if (IsPicture(path)) {
        const Picture picture = ReadPicture(path, bytes);
        return {path, EntryKind::Texture, EncodeTextureRecord(picture.image, picture.sampling)};
    }
    if (extension == ".prefab")
        return {path, EntryKind::Template, CheckedJson(std::move(bytes))};
    if (extension == ".mat" || extension == ".asset")
        return {path, EntryKind::Object, CheckedJson(std::move(bytes))};
    if (extension == ".sound")
        return {path, EntryKind::Sound, SynthesizeSound(bytes)};
    return {path, EntryKind::Raw, std::move(bytes)};
}

// A part is named below its asset, which keeps the asset first in a bundle's order.
std::vector<PackedAsset> ConvertFont(const std::string& name, std::string file) {
    // The reference has no extension: "ui/Title.otf" gives "ui/Title.asset", whose data is
    // "ui/Title/file", stored as "ui/Title/file.ttf" whichever font extension the source had.
    const Json font{{"type", "Font"}, {"data", name + "/file"}};
    return {{name + ".asset", EntryKind::Object, font.dump()},
            {.path = name + "/file.ttf", .bytes = std::move(file), .compress = false}};
}

std::vector<PackedAsset> ConvertAtlas(const std::string& name, const std::string& folder) {
    std::map<std::string, Picture> sprites;
    for (const std::string& path : ListSources(folder)) {
        About(path, [&] {
            if (!IsPicture(path))
                throw std::runtime_error("an atlas holds only pictures");
            // Sprites go by their path without extension, so two pictures that differ only in
            // extension collide and are refused.
            if (!sprites.emplace(WithoutExtension(path), ReadPicture(path, ReadFile(folder + "/" + path))).second)
                throw std::runtime_error("another sprite has the same name");
        });
    }
    // The template is built with this name for the sheet, so it must stay the path of the texture
    // below, less its extension.
    Atlas atlas = BuildAtlas(sprites, name + "/sheet");
    return {{name + ".prefab", EntryKind::Template, std::move(atlas.objectTemplate)},
            {name + "/sheet.png", EntryKind::Texture, EncodeTextureRecord(atlas.sheet)}};
}

} // namespace

std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    if (!DirectoryExists(folder))
        return names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        if (const std::string name = entry.path().filename(); !name.starts_with('.') && !name.ends_with('~'))
            names.push_back(name);
    }
    // A directory iterator promises no order; sorting makes the order of packing repeatable.
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> ListSources(const std::string& folder) {
    std::vector<std::string> paths;
    CollectSources(folder, "", paths);
    return paths;
}

std::vector<PackedAsset> ConvertSource(const std::string& folder, const std::string& path) {
    const std::string file = folder + "/" + path;
    const std::string name(WithoutExtension(path));
    const std::string extension = ToLower(ExtensionOf(path));
    // Comes before any reading, because an atlas is a folder and ReadFile is meant for files.
    if (IsAtlas(path))
        return ConvertAtlas(name, file);
    if (extension == ".systemfont")
        return ConvertFont(name, ReadSystemFont(Trim(ReadFile(file))));
    if (extension == ".ttf" || extension == ".ttc" || extension == ".otf")
        return ConvertFont(name, ReadFile(file));
    std::string bytes = ReadFile(file);
    // Must precede the conversion, which moves the bytes away.
    CheckSource(file, path, bytes);
    return {ConvertFile(path, std::move(bytes))};
}

} // namespace peldram
