#include "platform/package/PackageStore.h"

#include "core/BuildSettings.h"
#include "core/Format.h"

#include <algorithm>

namespace peldram {

const std::string& PackageStore::PublicKey() {
    return BuildSettings::Text("update_public_key");
}

Container PackageStore::OpenDownloaded(const std::string& path) {
    Container container = Container::Open(path);
    container.Index().RequireSignature(PublicKey());
    // A download hides the archive's files of the same names, so it must be whole or not count at all.
    for (const ContainerEntry& entry : container.Entries())
        container.ReadStored(entry);
    return container;
}

void PackageStore::SetArchivePath(std::string path) {
    mArchivePath = std::move(path);
    mArchive.reset();
}

OpenPackage& PackageStore::OpenFile(const std::string& path) {
    return mPackages.emplace_back(OpenPackage{path, OpenDownloaded(path), true});
}

OpenPackage& PackageStore::OpenAsset(std::string_view name) {
    if (!mArchive)
        mArchive.emplace(mArchivePath);
    return mPackages.emplace_back(OpenPackage{mArchivePath, mArchive->OpenAsset(name), false});
}

void PackageStore::Close(const OpenPackage* package) {
    mPackages.remove_if([package](const OpenPackage& open) { return &open == package; });
}

void PackageStore::CloseAll() {
    mPackages.clear();
    mArchive.reset();
}

Container PackageStore::OpenStoredAt(std::string_view path, std::uint64_t position) const {
    for (const auto& [file, container, downloaded] : mPackages) {
        if (file != path || position < container.Start())
            continue;
        // Empty entries share their offset with the next one, so the last entry at an offset is the one with bytes.
        const std::uint64_t offset = position - container.Start();
        const auto after = std::ranges::upper_bound(container.Entries(), offset, {}, &ContainerEntry::offset);
        if (after == container.Entries().begin())
            continue;
        const ContainerEntry& entry = *std::prev(after);
        if (entry.offset != offset || entry.size == 0)
            continue;
        // The inner container has no signature of its own. It is served from the very bytes whose digest was checked,
        // because the file could be written to afterwards.
        return downloaded ? Container::FromBytes(container.Read(entry)) : container.OpenNested(entry);
    }
    throw std::runtime_error(Format("no open package stores anything at byte {0}", position));
}

} // namespace peldram
