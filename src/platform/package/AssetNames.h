// How an asset's name follows from the path of its source file.
#pragma once

#include <string_view>

namespace peldram {

// A bundle lists its assets as this prefix and their paths.
constexpr std::string_view kBundleAssetPrefix = "assets/data/";

constexpr std::string_view FileNameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

// With its point; empty when there is none.
constexpr std::string_view ExtensionOf(std::string_view path) {
    const std::size_t point = FileNameOf(path).rfind('.');
    return point == path.npos ? std::string_view() : FileNameOf(path).substr(point);
}

constexpr std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - ExtensionOf(path).size());
}

constexpr std::string_view StemOf(std::string_view path) {
    return WithoutExtension(FileNameOf(path));
}

// The name that loads and references use: "ui/main" for "assets/data/ui/main.svg".
constexpr std::string_view CatalogueNameOf(std::string_view path) {
    return WithoutExtension(path.starts_with(kBundleAssetPrefix) ? path.substr(kBundleAssetPrefix.size()) : path);
}

} // namespace peldram
