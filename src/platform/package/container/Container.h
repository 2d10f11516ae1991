// An open container: a package, an asset bundle or the application archive. Opening checks the index and each read
// checks its entry; whatever is wrong is thrown. Reading is safe from any number of threads.
#pragma once

#include "platform/package/container/ByteRange.h"
#include "platform/package/container/ContainerIndex.h"

namespace peldram {

class Container {
public:
    static Container Open(const std::string& path) { return Container(ByteRange::OfFile(path)); }
    static Container FromBytes(std::string bytes) { return Container(ByteRange::OfBytes(std::move(bytes))); }

    const ContainerIndex& Index() const { return mIndex; }
    const std::vector<ContainerEntry>& Entries() const { return mIndex.Entries(); }
    // Throws when there is no entry of that name.
    const ContainerEntry& Entry(std::string_view name) const;
    // Where the container begins in its file.
    std::uint64_t Start() const { return mBytes.Start(); }

    std::string Read(const ContainerEntry& entry) const;
    // The buffer has room for the entry's size.
    void ReadInto(const ContainerEntry& entry, char* buffer) const;
    // The entry as it lies in the container, checked but not expanded.
    std::string ReadStored(const ContainerEntry& entry) const;

    // Opens a stored entry in place. Only its index is read, so the entry's own digest is not checked.
    Container OpenNested(const ContainerEntry& entry) const;

    // The whole container with a signature, which replaces any earlier one.
    std::string Signed(std::string_view privateKey) const;

private:
    explicit Container(ByteRange bytes);
    void ReadStoredInto(const ContainerEntry& entry, char* buffer) const;

    ByteRange mBytes;
    ContainerIndex mIndex;
};

} // namespace peldram
