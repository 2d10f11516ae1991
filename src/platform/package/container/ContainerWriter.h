// Builds a container in memory. The same entries give the same bytes, in whatever order they are added.
#pragma once

#include "platform/package/container/ContainerIndex.h"

#include <map>

namespace peldram {

class ContainerWriter {
public:
    // Compresses the bytes unless they are a container or would not shrink. Like the other two, it throws for a name
    // that is taken (ignoring letter case) or that an index cannot hold.
    void Add(std::string_view name, std::string bytes, EntryKind kind = EntryKind::Raw, std::uint8_t tag = 0);
    void AddUncompressed(std::string_view name, std::string bytes, EntryKind kind = EntryKind::Raw,
                         std::uint8_t tag = 0);
    // Takes over an entry of another container, given its stored bytes.
    void AddStored(ContainerEntry entry, std::string stored);

    bool Contains(std::string_view name) const { return mEntries.contains(name); }

    std::string Finish() const;

private:
    struct Pending {
        ContainerEntry entry;
        std::string stored;
    };

    std::map<std::string, Pending, EntryNameLess> mEntries;
    std::uint64_t mStoredSize = 0;
};

} // namespace peldram
