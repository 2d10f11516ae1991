// The open packages, and the rule of trust: what lies in the application archive was installed with the program, and
// every other container must be signed with the key in the build setting "update_public_key". Main thread only.
#pragma once

#include "core/Service.h"
#include "platform/package/ApplicationArchive.h"

#include <list>
#include <optional>

namespace peldram {

struct OpenPackage {
    // The file that holds the package.
    std::string path;
    Container container;
    bool downloaded;
};

// Whatever opens something throws when it cannot.
class PackageStore : public Service<PackageStore> {
public:
    static const std::string& PublicKey();
    // Checks the signature and the digest of every entry.
    static Container OpenDownloaded(const std::string& path);

    void SetArchivePath(std::string path);

    OpenPackage& OpenFile(const std::string& path);
    OpenPackage& OpenAsset(std::string_view name);
    void Close(const OpenPackage* package);
    void CloseAll();
    std::size_t OpenCount() const { return mPackages.size(); }

    // The container that an open package stores at this position of its file. Going through the package is what
    // carries its signature over to the container.
    Container OpenStoredAt(std::string_view path, std::uint64_t position) const;

private:
    std::string mArchivePath;
    std::optional<ApplicationArchive> mArchive;
    std::list<OpenPackage> mPackages;
};

} // namespace peldram
