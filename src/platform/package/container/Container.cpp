/*
 * Opens a container by reading its head, letting ContainerIndex validate it, and comparing the
 * promised size with the real one. Entry bytes are read only on request, then checked and, if
 * compressed, expanded.
 */
#include "platform/package/container/Container.h"

#include "core/Format.h"

#include <zstd.h>

namespace peldram {
namespace {

// The header tells how long the whole head is, hence two reads. A file shorter than a header is
// read as far as it goes, so that HeadSize can refuse it as no container.
std::string ReadHead(const ByteRange& bytes) {
    const std::string header = bytes.Read(0, std::min<std::uint64_t>(bytes.Size(), ContainerIndex::kHeaderSize));
    return bytes.Read(0, ContainerIndex::HeadSize(header));
}

[[noreturn]] void FailDamaged(const ContainerEntry& entry) {
    throw std::runtime_error(Format("the entry \"{0}\" is damaged", entry.name));
}

// Making a context costs more than expanding a small entry, so each thread keeps one.
ZSTD_DCtx* Decompressor() {
    thread_local const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    if (!context)
        throw std::bad_alloc();
    return context.get();
}

} // namespace

// mBytes must stay declared before mIndex, because the index is built from it.
Container::Container(ByteRange bytes) : mBytes(std::move(bytes)), mIndex(ReadHead(mBytes)) {
    // The sizes must be equal, so both missing and trailing bytes are refused.
    if (mIndex.ContainerSize() != mBytes.Size())
        throw std::runtime_error(Format("it has {0} bytes in place of {1}", mBytes.Size(), mIndex.ContainerSize()));
}

const ContainerEntry& Container::Entry(std::string_view name) const {
    const ContainerEntry* const entry = mIndex.Find(name);
    if (!entry)
        throw std::runtime_error(Format("there is no entry \"{0}\"", name));
    return *entry;
}

std::string Container::Read(const ContainerEntry& entry) const {
    std::string bytes(entry.size, '\0');
    ReadInto(entry, bytes.data());
    return bytes;
}

void Container::ReadInto(const ContainerEntry& entry, char* buffer) const {
    if (!entry.compressed)
        return ReadStoredInto(entry, buffer);
    const auto stored = std::make_unique_for_overwrite<char[]>(entry.storedSize);
    // Without a signature the digest could only show damage, and the frame's own checksum does that in half the time.
    if (mIndex.IsSigned())
        ReadStoredInto(entry, stored.get());
    else
        mBytes.ReadInto(entry.offset, {stored.get(), entry.storedSize});
    // zstd reports errors as values near the top of size_t, so this one comparison catches
    // failures as well as a wrong length.
    if (ZSTD_decompressDCtx(Decompressor(), buffer, entry.size, stored.get(), entry.storedSize) != entry.size)
        FailDamaged(entry);
}

std::string Container::ReadStored(const ContainerEntry& entry) const {
    std::string bytes(entry.storedSize, '\0');
    ReadStoredInto(entry, bytes.data());
    return bytes;
}

void Container::ReadStoredInto(const ContainerEntry& entry, char* buffer) const {
    mBytes.ReadInto(entry.offset, {buffer, entry.storedSize});
    // The digest covers the stored form, so a compressed entry is checked before it is expanded.
    // On failure the buffer has already been written to.
    if (Sha256({buffer, entry.storedSize}) != entry.digest)
        FailDamaged(entry);
}

Container Container::OpenNested(const ContainerEntry& entry) const {
    if (entry.compressed)
        throw std::runtime_error(Format("the entry \"{0}\" is compressed and cannot be opened in place", entry.name));
    // The part keeps the file's own positions: an entry at 200 in a container that starts at 1000
    // gives a Start() of 1200.
    return Container(mBytes.Part(entry.offset, entry.storedSize));
}

std::string Container::Signed(std::string_view privateKey) const {
    std::string bytes = mIndex.SignedHead(privateKey);
    // The head keeps its length and the entries their order, so offsets stay the same. ReadStored
    // checks each one, so damaged bytes are not signed.
    for (const ContainerEntry& entry : Entries())
        bytes += ReadStored(entry);
    return bytes;
}

} // namespace peldram
