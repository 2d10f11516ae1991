// The head of a container: its header and the index of its entries. docs/container-format.md gives the layout.
#pragma once

#include "platform/package/container/Signing.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace peldram {

// What an entry holds. A package knows the first three; the rest occur in bundles.
enum class EntryKind : std::uint8_t { Raw, Container, Texture, Template, Object, Sound };

struct ContainerEntry {
    std::string name;
    EntryKind kind = EntryKind::Raw;
    // Four bits that the container keeps for its user: the catalogue's load type.
    std::uint8_t tag = 0;
    bool compressed = false;
    std::uint32_t size = 0;
    std::uint32_t storedSize = 0;
    // Of the stored bytes, so that nothing forged reaches the decompressor.
    Sha256Digest digest{};
    // From the start of the container. Entries follow each other without gaps, so this is not stored.
    std::uint32_t offset = 0;

    std::uint8_t KindByte() const { return static_cast<std::uint8_t>(static_cast<int>(kind) | tag << 4); }
};

// The order of entries in an index: by the bytes of their names with letter case folded (FoldCase).
struct EntryNameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

class ContainerIndex {
public:
    static constexpr std::size_t kHeaderSize = 112;
    static constexpr std::size_t kMaxNameLength = 255;
    static constexpr std::uint32_t kMaxExpandedSize = 128 << 20;
    // The package library reports offsets as signed 32-bit numbers.
    static constexpr std::uint32_t kMaxContainerSize = INT32_MAX;

    // How long the head is that begins with this header.
    static std::size_t HeadSize(std::string_view header);
    // The unsigned head for entries that are in order.
    static std::string Encode(const std::vector<ContainerEntry>& entries);

    // Checks everything that can be checked without the entries' bytes, and throws what it finds.
    explicit ContainerIndex(std::string head);

    const std::vector<ContainerEntry>& Entries() const { return mEntries; }
    const ContainerEntry* Find(std::string_view name) const;

    const std::string& Head() const { return mHead; }
    std::uint32_t ContainerSize() const { return mContainerSize; }
    // Names the content exactly, whoever signed it.
    const Sha256Digest& Identity() const { return mIdentity; }

    bool IsSigned() const { return mSignature != Signature{}; }
    std::string SignedHead(std::string_view privateKey) const;
    // Throws unless the holder of this key signed the container. No key accepts nothing.
    void RequireSignature(std::string_view publicKey) const;

private:
    void ReadEntries(std::uint32_t count);

    std::string mHead;
    std::vector<ContainerEntry> mEntries;
    Sha256Digest mIdentity{};
    Signature mSignature{};
    std::uint32_t mContainerSize = 0;
};

} // namespace peldram
