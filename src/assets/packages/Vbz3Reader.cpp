/*
 * Keeps a map from path to file over the packages it has opened. Enter stores a package and adds
 * its files to the map; openFile then finds an entry, whose methods read through the package's raw
 * handle and the file's index. The entries point into allPkgOpened, so clear ends the use of every
 * Vbz3File obtained before it.
 */
#include "assets/packages/Vbz3Reader.h"

#include "assets/AssetBundleUri.h"
#include "assets/packages/PkgFunctions.h"
#include "core/Text.h"

namespace peldram {
namespace {

const PkgFunctions& Library() {
    return PkgFunctions::Get();
}

// Copies a library buffer into a string and gives the buffer back. A negative size is a failure
// and leaves the buffer alone; zero is a valid empty result.
std::optional<std::string> TakeBuffer(char* buffer, std::int32_t size) {
    if (size < 0)
        return std::nullopt;
    std::string bytes(buffer, static_cast<std::size_t>(size));
    Library().destroyBuffer(buffer);
    return bytes;
}

} // namespace

std::optional<std::vector<std::string>> Vbz3Reader::Package::listFile(const std::string& dirPath) const {
    char* buffer = nullptr;
    const std::int32_t size = Library().listPkgFile(rawPtr, dirPath.c_str(), &buffer);
    // A failure and an empty list both end as nothing.
    const std::string list = TakeBuffer(buffer, size).value_or("");
    if (list.empty())
        return std::nullopt;
    // The names are views into `list`, so they are copied into strings before it goes away.
    const std::vector<std::string_view> names = Split(list, '\0');
    return std::vector<std::string>(names.begin(), names.end());
}

std::optional<std::string> Vbz3Reader::Vbz3File::getFile() const {
    char* buffer = nullptr;
    const std::int32_t size = getDataPtr(buffer);
    return TakeBuffer(buffer, size);
}

std::int32_t Vbz3Reader::Vbz3File::getFile(std::span<char> buffer) const {
    return Library().getFileIntoBuffer(pkg->rawPtr, blockIdx, buffer.data(), static_cast<std::int32_t>(buffer.size()));
}

std::int32_t Vbz3Reader::Vbz3File::getDataPtr(char*& data) const {
    return Library().getFileContent(pkg->rawPtr, blockIdx, &data);
}

std::int32_t Vbz3Reader::Vbz3File::getSize() const {
    return Library().getFileSize(pkg->rawPtr, blockIdx);
}

std::int32_t Vbz3Reader::Vbz3File::readBuffer(std::int32_t offset, std::span<char> buffer) const {
    return Library().readBuffer(pkg->rawPtr, blockIdx, offset, buffer.data(), static_cast<std::int32_t>(buffer.size()));
}

bool Vbz3Reader::Vbz3File::getFileInfo(std::int32_t& offset, std::optional<std::string>& fullName) const {
    offset = Library().getRawFileInfo(pkg->rawPtr, blockIdx);
    fullName.reset();
    // Zero counts as a failure too, and `fullName` is then empty.
    if (offset <= 0)
        return false;
    // From an offset within the package to one within the file on disk: 64 in a package that
    // begins at 1000 gives 1064.
    offset += pkg->baseOffset;
    fullName = pkg->pkgPath;
    return true;
}

void Vbz3Reader::initPkgSystem() {
    Library().initPkgSystem(AssetBundleUri::dataPath().c_str());
}

bool Vbz3Reader::openPkg(const std::string& pkgFileName) {
    const std::string path = AssetBundleUri::Current().m_dir_update + pkgFileName;
    std::int32_t offset = 0;
    void* const handle = Library().openPkg(path.c_str(), &offset);
    return Current().Enter({handle, offset, path});
}

bool Vbz3Reader::openPkgInAssets(const std::string& pkgFileName) {
    std::int32_t offset = 0;
    void* const handle = Library().openPkgInAssets(pkgFileName.c_str(), &offset);
    // An offset other than zero means that the package lies inside the file at dataPath, so that
    // file is the one to name. At zero the package's own name is kept.
    return Current().Enter({handle, offset, offset != 0 ? AssetBundleUri::dataPath() : pkgFileName});
}

bool Vbz3Reader::Enter(Package package) {
    if (!package.rawPtr)
        return false;
    // A list keeps its elements in place as it grows, so the address stored in each file entry
    // stays good when more packages are opened.
    const Package& entered = allPkgOpened.emplace_back(std::move(package));
    ForEachPkgFile(entered.rawPtr, [&](std::int32_t index, std::uint8_t kind, std::string_view name) {
        // Replaces the entry of an earlier package. The map keeps the old key's spelling, while
        // the entry's `path` takes the new one.
        mPath2FileDict.insert_or_assign(std::string(name), Vbz3File{std::string(name), &entered, index, kind});
    });
    return true;
}

std::vector<std::string> Vbz3Reader::getAllFiles() {
    std::vector<std::string> paths;
    for (const auto& [path, file] : Current().mPath2FileDict)
        paths.push_back(path);
    return paths;
}

const Vbz3Reader::Vbz3File* Vbz3Reader::openFile(std::string_view filePath) {
    const auto found = Current().mPath2FileDict.find(filePath);
    return found == Current().mPath2FileDict.end() ? nullptr : &found->second;
}

void Vbz3Reader::destroyBuffer(void* buff) {
    Library().destroyBuffer(buff);
}

void Vbz3Reader::clear() {
    // The file entries go first, as they point to the packages. The library is released last,
    // since it must count no open package by then.
    Current().mPath2FileDict.clear();
    for (const Package& package : std::exchange(Current().allPkgOpened, {}))
        Library().closePkg(package.rawPtr);
    ReleasePkgSystem();
}

} // namespace peldram
