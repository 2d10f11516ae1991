// Changes a file under those who have it open, as another program could.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace peldram {

inline void OverwriteInPlace(const std::string& path, std::string_view bytes) {
    std::fstream(path, std::ios::in | std::ios::out | std::ios::binary) << bytes;
}

} // namespace peldram
