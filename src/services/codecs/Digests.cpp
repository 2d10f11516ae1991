#include "services/codecs/Digests.h"

#include "services/codecs/CheckedRange.h"

#include <openssl/hmac.h>
#include <zlib.h>

namespace peldram {
namespace {

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

} // namespace

std::int32_t qz_crc::crc32(std::string_view s, int idx, int size) {
    if (size <= 0)
        return 0;
    return static_cast<std::int32_t>(::crc32(0, Unsigned(CheckedRange(s, idx, size)), size));
}

std::uint8_t qz_crc::crc8(std::string_view buff, int idx, int size) {
    const auto crc = static_cast<std::uint32_t>(crc32(buff, idx, size));
    return static_cast<std::uint8_t>(crc ^ crc >> 8 ^ crc >> 16 ^ crc >> 24);
}

const std::string& qz_md5::CalcMD5(std::string_view data) {
    md5_init();
    md5_append(data);
    md5_finish();
    return md5value;
}

std::string qz_challengeresponse_md5::hmac_md5(std::string_view message) const {
    unsigned char mac[16];
    if (!HMAC(EVP_md5(), source.data(), static_cast<int>(source.size()), Unsigned(message), message.size(), mac,
              nullptr))
        throw std::runtime_error("the crypto library cannot compute HMAC-MD5");
    return {std::begin(mac), std::end(mac)};
}

} // namespace peldram
