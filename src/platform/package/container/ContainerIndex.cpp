/*
 * Parses, checks, writes and searches the head of a container, which is a fixed header followed by
 * one record per entry. The constructor checks sizes and the identity digest before it parses any
 * record, then derives the entries' offsets. The identity covers the index, and the index holds
 * each entry's digest, so a signature on the identity alone vouches for the entries' contents too.
 */
#include "platform/package/container/ContainerIndex.h"

#include "core/Text.h"
#include "platform/package/container/LittleEndian.h"

#include <algorithm>

namespace peldram {
namespace {

constexpr std::string_view kMagic = "VBZ3";
constexpr std::uint32_t kVersion = 1;
// The magic, version, entry count and index size come first, 4 bytes each.
constexpr std::size_t kIdentityOffset = 16;
// The identity is a 32-byte digest, and 16 + 32 = 48.
constexpr std::size_t kSignatureOffset = 48;
// Two sizes of 4 bytes, a 32-byte digest, the kind, method and name length bytes, and a name of at
// least one byte make 44.
constexpr std::size_t kLeastRecordSize = 44;
// The index is read before its signature can be checked. This is room for about a million entries.
constexpr std::size_t kMaxIndexSize = 64 << 20;

void Require(bool condition, const char* fault) {
    if (!condition)
        throw std::runtime_error(fault);
}

struct Header {
    std::uint32_t entryCount;
    std::uint32_t indexSize;
};

Header ReadHeader(std::string_view bytes) {
    Require(bytes.size() >= ContainerIndex::kHeaderSize && bytes.starts_with(kMagic), "it is not a container");
    LittleEndianReader reader(bytes.substr(kMagic.size()));
    Require(reader.Read<std::uint32_t>() == kVersion, "its format version is not known");
    // Braces evaluate from left to right, so the count is read before the size, as they are
    // stored.
    const Header header{reader.Read<std::uint32_t>(), reader.Read<std::uint32_t>()};
    Require(header.indexSize <= kMaxIndexSize, "its index has a bad size");
    return header;
}

ContainerEntry ReadRecord(LittleEndianReader& reader) {
    ContainerEntry entry;
    entry.size = reader.Read<std::uint32_t>();
    entry.storedSize = reader.Read<std::uint32_t>();
    reader.Take(entry.digest.size()).copy(entry.digest.data(), entry.digest.size());
    const auto kindByte = reader.Read<std::uint8_t>();
    // The low four bits are the kind and the high four the tag: 0x23 gives kind 3 and tag 2.
    entry.kind = static_cast<EntryKind>(kindByte & 0xF);
    entry.tag = kindByte >> 4;
    const auto method = reader.Read<std::uint8_t>();
    entry.compressed = method == 1;
    entry.name = reader.Take(reader.Read<std::uint8_t>());

    Require(method <= 1, "an entry has an unknown compression method");
    // A zero byte in a name would break lists that use it as the separator, as ListFile does.
    Require(!entry.name.empty() && entry.name.find('\0') == std::string::npos, "an entry has a bad name");
    // Readers allocate by the expanded size before they see the data, so it is capped. An
    // uncompressed entry must have two equal sizes.
    Require(entry.compressed ? entry.size <= ContainerIndex::kMaxExpandedSize : entry.size == entry.storedSize,
            "an entry has a bad size");
    return entry;
}

} // namespace

bool EntryNameLess::operator()(std::string_view a, std::string_view b) const {
    return CompareIgnoreCase(a, b) < 0;
}

std::size_t ContainerIndex::HeadSize(std::string_view header) {
    return kHeaderSize + ReadHeader(header).indexSize;
}

// Entries must come sorted by EntryNameLess without duplicates, or the constructor will refuse the
// result. Offsets are not written, since they follow from the stored sizes.
std::string ContainerIndex::Encode(const std::vector<ContainerEntry>& entries) {
    std::string index;
    for (const ContainerEntry& entry : entries) {
        AppendLittleEndian(index, entry.size);
        AppendLittleEndian(index, entry.storedSize);
        index.append(entry.digest.data(), entry.digest.size());
        AppendLittleEndian(index, entry.KindByte());
        AppendLittleEndian<std::uint8_t>(index, entry.compressed);
        AppendLittleEndian(index, static_cast<std::uint8_t>(entry.name.size()));
        index += entry.name;
    }
    Require(index.size() <= kMaxIndexSize, "there are too many entries for one container");
    std::string head(kMagic);
    AppendLittleEndian(head, kVersion);
    AppendLittleEndian(head, static_cast<std::uint32_t>(entries.size()));
    AppendLittleEndian(head, static_cast<std::uint32_t>(index.size()));
    // The digest takes in the first 16 bytes and the index but not the signature, so signing
    // leaves the identity as it is.
    const Sha256Digest identity = Sha256(head, index);
    head.append(identity.data(), identity.size());
    // Fills the place of the signature with zeros.
    head.resize(kHeaderSize);
    return head + index;
}

ContainerIndex::ContainerIndex(std::string head) : mHead(std::move(head)) {
    const Header header = ReadHeader(mHead);
    // The count is bounded before ReadEntries reserves memory for it: an index of 440 bytes can
    // hold at most 10 records.
    Require(mHead.size() == kHeaderSize + header.indexSize && header.entryCount <= header.indexSize / kLeastRecordSize,
            "its index has a bad size");
    mHead.copy(mIdentity.data(), mIdentity.size(), kIdentityOffset);
    mHead.copy(mSignature.data(), mSignature.size(), kSignatureOffset);
    const std::string_view bytes = mHead;
    Require(Sha256(bytes.substr(0, kIdentityOffset), bytes.substr(kHeaderSize)) == mIdentity, "its index is damaged");
    ReadEntries(header.entryCount);
}

// Entries lie back to back after the head. With a head of 200 bytes and stored sizes 50, 0 and 30,
// the offsets are 200, 250 and 250 and the container has 280 bytes.
void ContainerIndex::ReadEntries(std::uint32_t count) {
    LittleEndianReader reader(std::string_view(mHead).substr(kHeaderSize));
    mContainerSize = static_cast<std::uint32_t>(mHead.size());
    mEntries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        ContainerEntry entry = ReadRecord(reader);
        // The order is strict, so names that differ only in letter case are refused as duplicates.
        // Find's binary search relies on it.
        Require(mEntries.empty() || EntryNameLess()(mEntries.back().name, entry.name), "its index is out of order");
        // Tested before adding, so no entry can push the running size past the limit.
        Require(entry.storedSize <= kMaxContainerSize - mContainerSize, "it is too large");
        entry.offset = mContainerSize;
        mContainerSize += entry.storedSize;
        mEntries.push_back(std::move(entry));
    }
    Require(reader.Rest().empty(), "its index has a bad size");
}

const ContainerEntry* ContainerIndex::Find(std::string_view name) const {
    // The search gives the first name not less than the wanted one, which may be a different name,
    // hence the comparison after it. The pointer is into mEntries and lasts no longer than the
    // index.
    const auto found = std::ranges::lower_bound(mEntries, name, EntryNameLess(), &ContainerEntry::name);
    return found != mEntries.end() && EqualsIgnoreCase(found->name, name) ? &*found : nullptr;
}

// Returns a changed copy; the index itself keeps its old signature.
std::string ContainerIndex::SignedHead(std::string_view privateKey) const {
    const Signature signature = SignDigest(mIdentity, privateKey);
    std::string head = mHead;
    std::ranges::copy(signature, head.begin() + kSignatureOffset);
    return head;
}

// Throws unless the signature matches. The entries' bytes are not read here; their digests are
// compared when they are read.
void ContainerIndex::RequireSignature(std::string_view publicKey) const {
    Require(!publicKey.empty(), "no public key is set to check it with");
    Require(IsSigned(), "it is not signed");
    Require(VerifyDigest(mIdentity, mSignature, publicKey), "its signature does not match the public key");
}

} // namespace peldram
