// The application archive, "base.apk": the build settings, the built-in resources, and the packages and bundles that
// the game is installed with.
#pragma once

#include "core/BuildSettings.h"
#include "platform/package/container/Container.h"

#include <optional>

namespace peldram {

class ApplicationArchive {
public:
    static constexpr std::string_view kSettingsEntry = "build-settings.conf";
    static constexpr std::string_view kResourcesEntry = "resources";
    // Followed by the file name of a package or a bundle.
    static constexpr std::string_view kAssetsFolder = "assets/";

    // Throws an error for the user to read when the archive is missing or damaged.
    explicit ApplicationArchive(std::string path);

    const std::string& Path() const { return mPath; }
    const BuildSettings::Values& Settings() const { return mSettings; }

    const Container& ResourceBundle() const { return *mResources; }
    Container OpenAsset(std::string_view name) const;

private:
    std::string mPath;
    std::optional<Container> mContainer;
    std::optional<Container> mResources;
    BuildSettings::Values mSettings;
};

} // namespace peldram
