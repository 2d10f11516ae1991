// Reads packages by path without the asset catalogue. Where two packages hold a path, the one opened last serves.
#pragma once

#include "core/Service.h"
#include "platform/package/container/ContainerIndex.h"

#include <list>
#include <map>
#include <optional>
#include <span>

namespace peldram {

class Vbz3Reader : public Service<Vbz3Reader> {
public:
    struct Package {
        void* rawPtr;
        // Where the package begins in the file `pkgPath`.
        std::int32_t baseOffset;
        std::string pkgPath;

        // The paths in a folder and below it; nothing when there are none.
        std::optional<std::vector<std::string>> listFile(const std::string& dirPath) const;
    };

    // Counts are negative for a failure.
    struct Vbz3File {
        std::string path;
        const Package* pkg;
        std::int32_t blockIdx;
        std::uint8_t fileType;

        std::optional<std::string> getFile() const;
        // Fails when the file does not fit.
        std::int32_t getFile(std::span<char> buffer) const;
        // The caller gives `data` back through destroyBuffer.
        std::int32_t getDataPtr(char*& data) const;
        std::int32_t getSize() const;
        std::int32_t readBuffer(std::int32_t offset, std::span<char> buffer) const;
        // Where a file that is stored as it is lies on the disk. False for any other.
        bool getFileInfo(std::int32_t& offset, std::optional<std::string>& fullName) const;
    };

    static void initPkgSystem();
    // A package of the update folder.
    static bool openPkg(const std::string& pkgFileName);
    static bool openPkgInAssets(const std::string& pkgFileName);

    static std::vector<std::string> getAllFiles();
    // In any letter case; null when there is none.
    static const Vbz3File* openFile(std::string_view filePath);

    static void destroyBuffer(void* buff);
    // Closes the packages that were opened here.
    static void clear();

private:
    bool Enter(Package package);

    std::map<std::string, Vbz3File, EntryNameLess> mPath2FileDict;
    std::list<Package> allPkgOpened;
};

} // namespace peldram
