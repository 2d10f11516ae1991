/*
 * Signs and builds containers in memory, with one key pair shared by the whole process.
 */
#include "support/TestKey.h"

#include "platform/package/container/Container.h"
#include "platform/package/container/ContainerWriter.h"

namespace peldram {

const KeyPair& TestKey() {
    // Made on the first call and kept, so the host's public key matches later signatures.
    static const KeyPair key = MakeKeyPair();
    return key;
}

std::string SignedWithTestKey(std::string container) {
    return Container::FromBytes(std::move(container)).Signed(TestKey().privateKey);
}

std::string PackageOf(const std::map<std::string, std::string>& files) {
    ContainerWriter writer;
    for (const auto& [name, bytes] : files)
        writer.Add(name, bytes);
    return writer.Finish();
}

} // namespace peldram
