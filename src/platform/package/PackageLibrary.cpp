/*
 * Turns calls on opaque package pointers into work on the running PackageStore and its containers.
 * A caller gets function addresses from getPkgFunction, opens a package, passes the pointer to the
 * listing and reading calls, and closes it in the end. The open and index-based read calls run
 * under Guarded, which turns an exception into a log line and a failure value. Packages opened for
 * reading belong to the store, while those opened for update are separate heap objects with their
 * own close call. Buffers made here go back through DestroyBuffer.
 */
#include "platform/package/PackageLibrary.h"

#include "core/Log.h"
#include "core/Text.h"
#include "platform/package/PackageStore.h"
#include "platform/package/container/LittleEndian.h"
#include "platform/package/container/Patch.h"

#include <algorithm>

namespace peldram {
namespace {

using std::int32_t;

// The failure value also fixes the return type, which is why callers that return a pointer name
// void* outright. Only exceptions derived from std::exception are caught.
template <class Result, class Action>
Result Guarded(Result failure, std::string_view verb, std::string_view subject, const Action& action) {
    try {
        return action();
    } catch (const std::exception& e) {
        EngineLog::LogWarning("cannot {0} {1}: {2}", verb, subject, e.what());
        return failure;
    }
}

// A std::string must not be built from a null pointer, so null becomes empty text.
std::string TextOf(const char* text) {
    return text ? text : "";
}

// The bytes get no terminator, so the caller has to know the length. Even for no bytes the result
// is a non-null pointer that must be released.
char* BufferWith(std::string_view bytes) {
    char* const buffer = new char[bytes.size()];
    bytes.copy(buffer, bytes.size());
    return buffer;
}

const Container& ContainerOf(void* pkg) {
    return static_cast<const OpenPackage*>(pkg)->container;
}

// Gives -1 when there is no such file or the action throws.
template <class Action>
int32_t WithFile(void* pkg, int32_t index, const Action& action) {
    // The sign is tested before the cast, since -1 as a size_t would be a huge number.
    if (!pkg || index < 0 || static_cast<std::size_t>(index) >= ContainerOf(pkg).Entries().size())
        return -1;
    const ContainerEntry& entry = ContainerOf(pkg).Entries()[static_cast<std::size_t>(index)];
    return Guarded(-1, "read", static_cast<const OpenPackage*>(pkg)->path,
                   [&] { return static_cast<int32_t>(action(entry)); });
}

// The offset is where the container begins in its file: 0 for a package that is a file of its own,
// further in for one stored in the archive. The pointer stays valid while other packages open and
// close, because the store keeps them in a std::list.
void* HandOut(OpenPackage& package, int32_t* offset) {
    *offset = static_cast<int32_t>(package.container.Start());
    return &package;
}

void InitPkgSystem(const char* dataPath) {
    PackageStore::Current().SetArchivePath(TextOf(dataPath));
}

void* OpenPkg(const char* pkgPath, int32_t* offset) {
    const std::string path = TextOf(pkgPath);
    return Guarded<void*>(nullptr, "open", path,
                          [&] { return HandOut(PackageStore::Current().OpenFile(path), offset); });
}

void* OpenPkgInAssets(const char* pkgPath, int32_t* offset) {
    const std::string name = TextOf(pkgPath);
    return Guarded<void*>(nullptr, "open", name,
                          [&] { return HandOut(PackageStore::Current().OpenAsset(name), offset); });
}

// The store compares addresses and does not follow the pointer, so null closes nothing.
void ClosePkg(void* pkg) {
    PackageStore::Current().Close(static_cast<const OpenPackage*>(pkg));
}

// Returns the length of the matching names, joined by zero bytes with none at the end: "a/b" and
// "a/c" give 7. No match gives 0 and an empty buffer that still has to be released, while a null
// package gives -1 and no buffer.
int32_t ListFile(void* pkg, const char* path, char** content) {
    *content = nullptr;
    if (!pkg)
        return -1;
    std::string folder = TextOf(path);
    // The slash keeps the folder "ui" from matching "uikit/x". An empty folder stays empty and
    // matches every entry.
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    std::string names;
    for (const ContainerEntry& entry : ContainerOf(pkg).Entries()) {
        if (StartsWithIgnoreCase(entry.name, folder))
            names.append(names.empty() ? 0 : 1, '\0').append(entry.name);
    }
    *content = BufferWith(names);
    return static_cast<int32_t>(names.size());
}

// The result carries no length, so the reader must walk it: a 4-byte count, then for each entry a
// 4-byte index, the kind byte, a length byte and the name. An entry with a 3-letter name takes 9
// bytes.
char* GetAllFileInfo(void* pkg) {
    const std::vector<ContainerEntry>& entries = ContainerOf(pkg).Entries();
    std::string list;
    AppendLittleEndian(list, static_cast<std::uint32_t>(entries.size()));
    for (std::uint32_t index = 0; const ContainerEntry& entry : entries) {
        AppendLittleEndian(list, index++);
        AppendLittleEndian(list, entry.KindByte());
        AppendLittleEndian(list, static_cast<std::uint8_t>(entry.name.size()));
        list += entry.name;
    }
    return BufferWith(list);
}

int32_t GetFileContent(void* pkg, int32_t index, char** content) {
    *content = nullptr;
    return WithFile(pkg, index, [&](const ContainerEntry& entry) {
        // The buffer is handed over only after the read has succeeded. If the read throws, it is
        // freed and *content stays null.
        auto buffer = std::make_unique_for_overwrite<char[]>(entry.size);
        ContainerOf(pkg).ReadInto(entry, buffer.get());
        *content = buffer.release();
        return entry.size;
    });
}

int32_t GetFileSize(void* pkg, int32_t index) {
    return WithFile(pkg, index, [](const ContainerEntry& entry) { return entry.size; });
}

// Returns the number of bytes copied, which is less than bufferSize near the end: from an entry of
// 10 bytes, offset 8 with room for 4 gives 2. Each call reads and checks the whole entry, so many
// small reads of a large one are costly.
int32_t ReadBuffer(void* pkg, int32_t index, int32_t offset, char* buffer, int32_t bufferSize) {
    if (offset < 0 || bufferSize < 0)
        return -1;
    return WithFile(pkg, index, [&](const ContainerEntry& entry) {
        // An offset past the end is pulled back to it and gives 0 bytes, where copy would
        // otherwise throw.
        const std::size_t start = std::min(static_cast<std::uint32_t>(offset), entry.size);
        return ContainerOf(pkg).Read(entry).copy(buffer, static_cast<std::size_t>(bufferSize), start);
    });
}

// A failed size of -1 passes this comparison, but ReadBuffer then fails for the same reason and
// also gives -1.
int32_t GetFileIntoBuffer(void* pkg, int32_t index, char* buffer, int32_t bufferSize) {
    return GetFileSize(pkg, index) <= bufferSize ? ReadBuffer(pkg, index, 0, buffer, bufferSize) : -1;
}

// The offset counts from the start of the container, so add the one given on opening to find the
// bytes in the file. 0 means compressed; it cannot be a real offset, because entries lie after the
// header and index.
int32_t GetRawFileInfo(void* pkg, int32_t index) {
    return WithFile(pkg, index, [](const ContainerEntry& entry) { return entry.compressed ? 0 : entry.offset; });
}

void DestroyBuffer(void* buffer) {
    delete[] static_cast<char*>(buffer);
}

void ReleaseAllPkg() {
    PackageStore::Current().CloseAll();
}

int32_t CountOfFileOpened() {
    return static_cast<int32_t>(PackageStore::Current().OpenCount());
}

// The base needs no signature of its own: all that is taken from it is checked against the patch's signed index.
void* OpenPkgForUpdate(const char* pkgPath) {
    const std::string path = TextOf(pkgPath);
    // This package never enters the store, so CountOfFileOpened and ReleaseAllPkg pass it by, and
    // only ClosePkgForUpdate frees it.
    return Guarded<void*>(nullptr, "open", path, [&] { return new OpenPackage{path, Container::Open(path), true}; });
}

// Gives 1 or 0, not -1. After patching, the package's path is opened again, because the old
// container would go on reading the file it had opened.
int32_t ApplyPatchFile(void* pkg, const char* patchPath) {
    auto* const package = static_cast<OpenPackage*>(pkg);
    const std::string path = TextOf(patchPath);
    return package && Guarded(false, "apply", path, [&] {
               ApplyPatch(package->container, Container::Open(path), PackageStore::PublicKey(), package->path);
               package->container = Container::Open(package->path);
               return true;
           });
}

void ClosePkgForUpdate(void* pkg) {
    delete static_cast<OpenPackage*>(pkg);
}

// The common type only carries the address. A caller must cast it back to the function's real type
// before calling it.
template <class Function>
PkgFunctionAddress AddressOf(Function* function) {
    return reinterpret_cast<PkgFunctionAddress>(function);
}

} // namespace

PkgFunctionAddress getPkgFunction(std::int32_t funcIdx) {
    // The numbers are what callers depend on, so an existing one must keep its function. They need
    // not be consecutive: 14 to 99 are free and give null.
    const std::pair<int32_t, PkgFunctionAddress> functions[] = {
        {0, AddressOf(InitPkgSystem)},
        {1, AddressOf(OpenPkg)},
        {2, AddressOf(OpenPkgInAssets)},
        {3, AddressOf(ClosePkg)},
        {4, AddressOf(ListFile)},
        {5, AddressOf(GetAllFileInfo)},
        {6, AddressOf(GetFileContent)},
        {7, AddressOf(GetFileSize)},
        {8, AddressOf(ReadBuffer)},
        {9, AddressOf(GetFileIntoBuffer)},
        {10, AddressOf(GetRawFileInfo)},
        {11, AddressOf(DestroyBuffer)},
        {12, AddressOf(ReleaseAllPkg)},
        {13, AddressOf(CountOfFileOpened)},
        {100, AddressOf(OpenPkgForUpdate)},
        {101, AddressOf(ApplyPatchFile)},
        {102, AddressOf(ClosePkgForUpdate)},
    };
    for (const auto& [number, address] : functions) {
        if (number == funcIdx)
            return address;
    }
    return nullptr;
}

} // namespace peldram
