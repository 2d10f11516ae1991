// Where tests find the checkout and the build, and a folder of their own to write in.
#pragma once

#include <string>
#include <string_view>

namespace peldram {

std::string SourcePath(std::string_view relative = {});
std::string BuildPath(std::string_view relative = {});

// A fresh folder that is removed with everything in it.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& Path() const { return mPath; }
    std::string operator/(std::string_view relative) const;

    // Writes a file, making its folders, and returns its path.
    std::string Write(std::string_view relative, std::string_view bytes) const;

private:
    std::string mPath;
};

} // namespace peldram
