// Applies a patch to a fixed package. It must leave the old package, or a new one that is whole and signed.
#include "Forgery.h"
#include "core/Files.h"
#include "platform/package/container/ContainerWriter.h"
#include "platform/package/container/Patch.h"
#include "support/Paths.h"
#include "support/TestKey.h"

namespace peldram {
namespace {

// The input gets a signature on whatever head it carries, or nothing would be applied.
Container WithHeadSigned(const Container& patch) {
    ContainerWriter writer;
    const ContainerIndex head(WithIdentityMended(patch.Read(patch.Entry("head"))));
    writer.AddUncompressed("head", head.SignedHead(TestKey().privateKey));
    writer.AddUncompressed("base", patch.Read(patch.Entry("base")));
    for (const ContainerEntry& entry : patch.Entries()) {
        if (!writer.Contains(entry.name))
            writer.AddStored(entry, patch.ReadStored(entry));
    }
    return Container::FromBytes(writer.Finish());
}

} // namespace
} // namespace peldram

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace peldram;
    static const TempDir folder;
    static const std::string before = PackageOf({{"kept", "kept"}, {"changed", "old"}, {"removed", "removed"}});
    const std::string path = folder.Write("main.vbz3", before);
    try {
        const Container patch = WithHeadSigned(Container::FromBytes(WithDigestsMended(std::string(data, data + size))));
        ApplyPatch(Container::Open(path), patch, TestKey().publicKey, path);
    } catch (const std::exception&) {
        if (ReadFile(path) != before)
            std::abort();
        return 0;
    }
    const Container after = Container::Open(path);
    after.Index().RequireSignature(TestKey().publicKey);
    for (const ContainerEntry& entry : after.Entries())
        after.ReadStored(entry);
    return 0;
}
