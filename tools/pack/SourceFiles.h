// Finds the source files of a content folder and turns each into what a container stores.
#pragma once

#include "platform/package/container/ContainerIndex.h"

#include <stdexcept>

namespace peldram {

struct PackedAsset {
    // Below the folder that is being packed, with its extension.
    std::string path;
    EntryKind kind = EntryKind::Raw;
    std::string bytes;
    // False for fonts, which would take most of the packing time.
    bool compress = true;
};

// The names in a folder, sorted, without hidden files and editors' backups. None when there is no such folder.
std::vector<std::string> ListFolder(const std::string& folder);
// The paths of the sources in a folder and below it. An ".atlas" folder is one source.
std::vector<std::string> ListSources(const std::string& folder);

// The first asset is the source's own; any others are its parts.
std::vector<PackedAsset> ConvertSource(const std::string& folder, const std::string& path);

// Runs an action on a file, so that what goes wrong names the file.
template <class Action>
auto About(const std::string& file, const Action& action) {
    try {
        return action();
    } catch (const std::exception& e) {
        throw std::runtime_error(file + ": " + e.what());
    }
}

} // namespace peldram
