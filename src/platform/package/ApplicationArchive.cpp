#include "platform/package/ApplicationArchive.h"

#include "core/Format.h"

namespace peldram {

ApplicationArchive::ApplicationArchive(std::string path) : mPath(std::move(path)) {
    try {
        mContainer = Container::Open(mPath);
        mSettings = BuildSettings::Parse(mContainer->Read(mContainer->Entry(kSettingsEntry)));
        mResources = mContainer->OpenNested(mContainer->Entry(kResourcesEntry));
    } catch (const std::exception& e) {
        throw std::runtime_error(
            Format("cannot open the application archive {0}: {1}. Build the target \"content\" to make it anew.", mPath,
                   e.what()));
    }
}

Container ApplicationArchive::OpenAsset(std::string_view name) const {
    return mContainer->OpenNested(mContainer->Entry(std::string(kAssetsFolder).append(name)));
}

} // namespace peldram
