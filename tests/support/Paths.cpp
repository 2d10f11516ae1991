/*
 * Joins relative paths to the source folder, the build folder or a temporary folder that lives as
 * long as its TempDir.
 */
#include "support/Paths.h"

#include "core/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace peldram {
namespace {

std::string Join(std::string folder, std::string_view relative) {
    // An empty relative path gives the folder itself, without a slash at the end.
    return relative.empty() ? folder : folder.append("/").append(relative);
}

} // namespace

std::string SourcePath(std::string_view relative) {
    return Join(SOURCE_DIR, relative);
}

std::string BuildPath(std::string_view relative) {
    return Join(BINARY_DIR, relative);
}

TempDir::TempDir() : mPath(std::filesystem::temp_directory_path() / "peldram-XXXXXX") {
    // Replaces the six X's in place, so from here on mPath is the name of the real folder.
    if (!mkdtemp(mPath.data()))
        throw std::runtime_error("cannot create " + mPath);
}

TempDir::~TempDir() {
    std::error_code ignored;
    // With the error code a failed removal is ignored; an exception leaving a destructor would end
    // the program.
    std::filesystem::remove_all(mPath, ignored);
}

std::string TempDir::operator/(std::string_view relative) const {
    return Join(mPath, relative);
}

std::string TempDir::Write(std::string_view relative, std::string_view bytes) const {
    const std::string path = *this / relative;
    CreateDirectories(ParentDirectory(path));
    if (!(std::ofstream(path, std::ios::binary) << bytes))
        throw std::runtime_error("cannot write " + path);
    return path;
}

} // namespace peldram
