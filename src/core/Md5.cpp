#include "core/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace peldram {
namespace {

void Require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("the crypto library cannot compute MD5");
}

} // namespace

Md5::Md5() : mContext(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    Reset();
}

void Md5::Reset() {
    Require(mContext && EVP_DigestInit_ex(mContext.get(), EVP_md5(), nullptr));
}

void Md5::Append(std::string_view bytes) {
    Require(EVP_DigestUpdate(mContext.get(), bytes.data(), bytes.size()));
}

std::string Md5::Finish() {
    std::string digest(16, '\0');
    Require(EVP_DigestFinal_ex(mContext.get(), reinterpret_cast<unsigned char*>(digest.data()), nullptr));
    Reset();
    return digest;
}

std::string Md5Digest(std::string_view bytes) {
    Md5 md5;
    md5.Append(bytes);
    return md5.Finish();
}

std::string Md5Hex(std::string_view bytes) {
    return ToHex(Md5Digest(bytes));
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

} // namespace peldram
