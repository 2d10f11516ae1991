/*
 * Makes the res folder first, because current_path throws when its target does not exist.
 */
#include "app/OverrideFolder.h"

#include "core/Files.h"

#include <filesystem>

namespace peldram {

void EnterOverrideFolder(const std::string& dataFolder) {
    const std::string folder = dataFolder + "/res";
    CreateDirectories(folder);
    std::filesystem::current_path(folder);
}

} // namespace peldram
