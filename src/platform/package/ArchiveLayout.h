// The names of the application archive's entries, which the pack tool writes and the program reads.
#pragma once

#include <string_view>

namespace peldram {

constexpr std::string_view kArchiveSettings = "build-settings.conf";
// The bundle of built-in resources.
constexpr std::string_view kArchiveResources = "resources";
// Followed by the file name of a package or a bundle.
constexpr std::string_view kArchiveAssets = "assets/";

} // namespace peldram
