// The digests and signatures of containers: SHA-256 and Ed25519. Keys are written as 64 hexadecimal digits.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace peldram {

using Sha256Digest = std::array<char, 32>;
using Signature = std::array<char, 64>;

// The digest of the two runs of bytes, one after the other.
Sha256Digest Sha256(std::string_view bytes, std::string_view more = {});
std::string DigestText(const Sha256Digest& digest);

struct KeyPair {
    std::string privateKey;
    std::string publicKey;
};

KeyPair MakeKeyPair();

// Both throw when the key is not a key.
Signature SignDigest(const Sha256Digest& digest, std::string_view privateKey);
bool VerifyDigest(const Sha256Digest& digest, const Signature& signature, std::string_view publicKey);

} // namespace peldram
