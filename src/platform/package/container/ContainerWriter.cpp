/*
 * Collects entries in a map ordered by folded name and joins them into one container. Add and
 * AddUncompressed describe the bytes and end in AddStored, which checks the name, keeps the entry
 * beside its stored bytes and counts those bytes. Finish walks the map twice, once for the head
 * and once for the data; offsets are not stored, so both walks must follow the same order. It
 * changes nothing, so more entries may be added afterwards and Finish called again.
 */
#include "platform/package/container/ContainerWriter.h"

#include "core/Format.h"

#include <zstd.h>

#include <memory>

namespace peldram {
namespace {

// The build packs after every change to the content; higher levels cost seconds and gain a few percent.
constexpr int kCompressionLevel = 6;

// Gives one zstd frame with a checksum. The buffer starts at the worst-case size, so it cannot be
// too small, and is cut to what was written.
std::string Compress(std::string_view bytes) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    if (!context)
        throw std::bad_alloc();
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t size = ZSTD_compress2(context.get(), packed.data(), packed.size(), bytes.data(), bytes.size());
    if (ZSTD_isError(size))
        throw std::runtime_error(ZSTD_getErrorName(size));
    return packed.substr(0, size);
}

ContainerEntry Describe(std::string_view name, std::string_view stored, EntryKind kind, std::uint8_t tag) {
    // This would wrap at 4 GiB, but AddStored counts the full size, so Finish refuses such a
    // container.
    const auto size = static_cast<std::uint32_t>(stored.size());
    return {.name = std::string(name),
            .kind = kind,
            .tag = tag,
            .size = size,
            .storedSize = size,
            .digest = Sha256(stored)};
}

} // namespace

void ContainerWriter::Add(std::string_view name, std::string bytes, EntryKind kind, std::uint8_t tag) {
    // Content above 128 MiB is stored as it is, since an index limits the expanded size.
    if (kind != EntryKind::Container && bytes.size() <= ContainerIndex::kMaxExpandedSize) {
        // A tie goes to the uncompressed form. So does empty input, whose frame is longer than
        // nothing.
        if (std::string packed = Compress(bytes); packed.size() < bytes.size()) {
            ContainerEntry entry = Describe(name, packed, kind, tag);
            entry.compressed = true;
            entry.size = static_cast<std::uint32_t>(bytes.size());
            return AddStored(std::move(entry), std::move(packed));
        }
    }
    AddUncompressed(name, std::move(bytes), kind, tag);
}

void ContainerWriter::AddUncompressed(std::string_view name, std::string bytes, EntryKind kind, std::uint8_t tag) {
    ContainerEntry entry = Describe(name, bytes, kind, tag);
    AddStored(std::move(entry), std::move(bytes));
}

void ContainerWriter::AddStored(ContainerEntry entry, std::string stored) {
    // A copy, because the entry is moved into the map together with its key.
    const std::string name = entry.name;
    if (name.empty() || name.size() > ContainerIndex::kMaxNameLength || name.find('\0') != std::string::npos)
        throw std::runtime_error(Format("\"{0}\" cannot be an entry's name: it must have 1 to 255 bytes", name));
    if (Contains(name))
        throw std::runtime_error(Format("the name \"{0}\" is taken", name));
    // Must come before the move below, which gives the bytes away.
    mStoredSize += stored.size();
    mEntries.emplace(name, Pending{std::move(entry), std::move(stored)});
}

std::string ContainerWriter::Finish() const {
    std::vector<ContainerEntry> entries;
    for (const auto& [name, pending] : mEntries)
        entries.push_back(pending.entry);
    std::string bytes = ContainerIndex::Encode(entries);
    if (bytes.size() + mStoredSize > ContainerIndex::kMaxContainerSize)
        throw std::runtime_error("a container holds less than 2 GiB");
    bytes.reserve(bytes.size() + mStoredSize);
    for (const auto& [name, pending] : mEntries)
        bytes += pending.stored;
    return bytes;
}

} // namespace peldram
