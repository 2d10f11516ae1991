// A fuzzer cannot guess a digest. These mend the digests in its input, as a forger would, so that it reaches the checks
// behind them.
#pragma once

#include "platform/package/container/ContainerIndex.h"

namespace peldram {

// Takes whatever begins with a container's header.
inline std::string WithIdentityMended(std::string bytes) {
    const std::size_t indexSize = ContainerIndex::HeadSize(bytes) - ContainerIndex::kHeaderSize;
    const std::string_view view = bytes;
    const Sha256Digest identity = Sha256(view.substr(0, 16), view.substr(ContainerIndex::kHeaderSize, indexSize));
    return bytes.replace(16, identity.size(), identity.data(), identity.size());
}

inline std::string WithDigestsMended(std::string bytes) {
    bytes = WithIdentityMended(std::move(bytes));
    const ContainerIndex index(bytes.substr(0, ContainerIndex::HeadSize(bytes)));
    std::vector<ContainerEntry> entries = index.Entries();
    for (ContainerEntry& entry : entries)
        entry.digest = Sha256(std::string_view(bytes).substr(entry.offset, entry.storedSize));
    return bytes.replace(0, index.Head().size(), ContainerIndex::Encode(entries));
}

} // namespace peldram
