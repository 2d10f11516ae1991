/*
 * Makes a patch by comparing the digests of stored bytes, and applies one by following the head
 * that it carries. The new head decides the names, kinds and order of the result; the base and the
 * patch only supply stored bytes, looked up by digest. Applying checks the base and the signature
 * first, then writes the head and each entry in turn, and commits last.
 */
#include "platform/package/container/Patch.h"

#include "core/Files.h"
#include "core/Format.h"
#include "platform/package/container/ContainerWriter.h"

namespace peldram {
namespace {

// The other entries of a patch are named by hexadecimal digests, which neither of these words can
// be.
constexpr std::string_view kBaseEntry = "base";
constexpr std::string_view kHeadEntry = "head";

// Entries are matched by content, so one that only changes its name costs nothing.
std::map<Sha256Digest, const ContainerEntry*> ByDigest(const Container& container) {
    // The pointers lead into the container's own list, so it must outlive the map. Of entries with
    // equal content the first is kept.
    std::map<Sha256Digest, const ContainerEntry*> entries;
    for (const ContainerEntry& entry : container.Entries())
        entries.emplace(entry.digest, &entry);
    return entries;
}

} // namespace

std::string MakePatch(const Container& base, const Container& target) {
    ContainerWriter patch;
    patch.AddUncompressed(kBaseEntry, DigestText(base.Index().Identity()));
    patch.AddUncompressed(kHeadEntry, target.Index().Head());
    const auto kept = ByDigest(base);
    // Going by digest brings content that several target entries share only once; a second copy
    // would be refused as a taken name.
    for (const auto& [digest, entry] : ByDigest(target)) {
        if (!kept.contains(digest))
            patch.AddUncompressed(DigestText(digest), target.ReadStored(*entry));
    }
    return patch.Finish();
}

void ApplyPatch(const Container& base, const Container& patch, std::string_view publicKey, const std::string& path) {
    // Nothing vouches for the patch itself, so none of it is given to the decompressor.
    if (patch.ReadStored(patch.Entry(kBaseEntry)) != DigestText(base.Index().Identity()))
        throw std::runtime_error("it was made for another package");
    const ContainerIndex target(patch.ReadStored(patch.Entry(kHeadEntry)));
    // Comes before the replacement file is opened, so a head with the wrong signature causes no
    // writing.
    target.RequireSignature(publicKey);

    const auto kept = ByDigest(base);
    const auto brought = ByDigest(patch);
    FileReplacement file(path);
    file.Write(target.Head());
    for (const ContainerEntry& entry : target.Entries()) {
        const bool isKept = kept.contains(entry.digest);
        const auto& offered = isKept ? kept : brought;
        const auto found = offered.find(entry.digest);
        // The size matters as well as the digest: offsets follow from the stored sizes in the
        // head, so another length would shift every later entry.
        if (found == offered.end() || found->second->storedSize != entry.storedSize)
            throw std::runtime_error(Format("it lacks the entry \"{0}\"", entry.name));
        file.Write((isKept ? base : patch).ReadStored(*found->second));
    }
    // Reached only when every entry has been written; an exception above skips it.
    file.Commit();
}

} // namespace peldram
