#include "platform/package/ApplicationArchive.h"

#include "core/Format.h"

namespace peldram {
namespace {

// Fonts and music are left to be checked when they are read, so that a start does not read them.
constexpr std::uint32_t kLargestChecked = 1 << 20;

// An entry is checked as it is read, which is too late for what the start needs: a damaged script or list would
// leave the game stuck half started. So they are all checked now, and damage ends the start at once.
void CheckEntries(const Container& container) {
    for (const ContainerEntry& entry : container.Entries()) {
        if (entry.kind == EntryKind::Container && !entry.compressed)
            CheckEntries(container.OpenNested(entry));
        else if (entry.storedSize <= kLargestChecked)
            container.ReadStored(entry);
    }
}

} // namespace

ApplicationArchive::ApplicationArchive(std::string path) : mPath(std::move(path)) {
    try {
        mContainer = Container::Open(mPath);
        CheckEntries(*mContainer);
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
