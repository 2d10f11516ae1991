/*
 * Wraps OpenSSL's EVP functions for hashing, making keys, signing and verifying. Key text passes
 * through ParseKey on the way in and KeyText on the way out, and OpenSSL's objects sit in owning
 * pointers that free them when Check throws. Signatures cover the 32 bytes of a digest, not the
 * content itself. A signature that does not match is an ordinary false result, while a malformed
 * key or a failed setup throws.
 */
#include "platform/package/container/Signing.h"

#include "core/Md5.h"
#include "core/Text.h"

#include <openssl/evp.h>

#include <charconv>
#include <memory>
#include <stdexcept>

namespace peldram {
namespace {

using RawKey = std::array<unsigned char, 32>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Callers compare with 1 themselves, because some EVP functions report errors as negative numbers,
// which would convert to true.
void Check(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("the cryptography library failed");
}

Context MakeContext() {
    Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Check(context != nullptr);
    return context;
}

// OpenSSL takes unsigned bytes, while digests and signatures are arrays of char that can be viewed
// as strings.
template <std::size_t size>
unsigned char* Unsigned(std::array<char, size>& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

template <std::size_t size>
const unsigned char* Unsigned(const std::array<char, size>& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

// Wants exactly 64 digits after trimming. The length is tested first, so the loop never reads past
// the text.
RawKey ParseKey(std::string_view text) {
    text = Trim(text);
    RawKey key{};
    bool valid = text.size() == 2 * key.size();
    for (std::size_t i = 0; valid && i < key.size(); ++i) {
        const char* const digits = text.data() + 2 * i;
        // Both characters must be consumed: "4g" stops after one and is refused, as are "0x" and
        // "-1". Two digits cannot exceed 255, so no byte overflows.
        valid = std::from_chars(digits, digits + 2, key[i], 16).ptr == digits + 2;
    }
    if (!valid)
        throw std::runtime_error("a key is 64 hexadecimal digits");
    return key;
}

// The getter is a parameter because OpenSSL reads the private and the public half through
// functions of the same form.
std::string KeyText(const Key& key, decltype(&EVP_PKEY_get_raw_public_key) get) {
    RawKey raw{};
    // Passes the buffer's capacity in and receives the key's length.
    std::size_t size = raw.size();
    Check(get(key.get(), raw.data(), &size) == 1);
    return ToHex({reinterpret_cast<const char*>(raw.data()), size});
}

} // namespace

Sha256Digest Sha256(std::string_view bytes, std::string_view more) {
    // Looking the algorithm up takes a lock, which the reading threads should not meet for every entry.
    static const EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    // Each call has its own context, so threads share only the algorithm.
    const Context context = MakeContext();
    Sha256Digest digest{};
    // The two updates hash as if the runs were joined: "ab" and "c" give the digest of "abc". The
    // chain stops at the first failure.
    Check(EVP_DigestInit_ex(context.get(), algorithm, nullptr) == 1 &&
          EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) == 1 &&
          EVP_DigestUpdate(context.get(), more.data(), more.size()) == 1 &&
          EVP_DigestFinal_ex(context.get(), Unsigned(digest), nullptr) == 1);
    return digest;
}

std::string DigestText(const Sha256Digest& digest) {
    return ToHex({digest.data(), digest.size()});
}

KeyPair MakeKeyPair() {
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
    Check(key != nullptr);
    return {KeyText(key, EVP_PKEY_get_raw_private_key), KeyText(key, EVP_PKEY_get_raw_public_key)};
}

Signature SignDigest(const Sha256Digest& digest, std::string_view privateKey) {
    const RawKey raw = ParseKey(privateKey);
    const Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, raw.data(), raw.size()), EVP_PKEY_free);
    const Context context = MakeContext();
    Signature signature{};
    std::size_t size = signature.size();
    // No hash is named, because Ed25519 does its own hashing and OpenSSL refuses one here. For the
    // same reason the data goes in with a single call instead of updates.
    Check(key && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
          EVP_DigestSign(context.get(), Unsigned(signature), &size, Unsigned(digest), digest.size()) == 1);
    return signature;
}

bool VerifyDigest(const Sha256Digest& digest, const Signature& signature, std::string_view publicKey) {
    const RawKey raw = ParseKey(publicKey);
    const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw.data(), raw.size()), EVP_PKEY_free);
    const Context context = MakeContext();
    // Only the setup is checked this way. Below, any result other than 1, errors included, counts
    // as a signature that does not match.
    Check(key && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1);
    return EVP_DigestVerify(context.get(), Unsigned(signature), signature.size(), Unsigned(digest), digest.size()) == 1;
}

} // namespace peldram
