// The checksums and digests that servers speak: CRC-32, MD5 and HMAC-MD5.
#pragma once

#include "core/Md5.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace peldram {

// A size that is not positive gives 0; any other range must lie inside the buffer.
struct qz_crc {
    static std::int32_t crc32(std::string_view s, int idx, int size);
    // The four bytes of the CRC-32, folded into one.
    static std::uint8_t crc8(std::string_view buff, int idx, int size);
};

class qz_md5 {
public:
    const std::string& CalcMD5(std::string_view data);
    std::string CalcMD5String(std::string_view data) { return ToHex(CalcMD5(data)); }
    const std::string& digest(std::string_view data) { return CalcMD5(data); }
    std::string digest_str(std::string_view data) { return CalcMD5String(data); }

    void md5_init() { ms = Md5(); }
    void md5_append(std::string_view data) { ms.Append(data); }
    void md5_finish() { md5value = ms.Finish(); }

    // The 16 bytes of the last digest.
    std::string md5value;

private:
    Md5 ms;
};

class qz_challengeresponse_md5 {
public:
    explicit qz_challengeresponse_md5(std::string_view key) : source(key) {}

    std::string digest(std::string_view data) const { return hmac_md5(data); }
    std::string hmac_md5(std::string_view message) const;

private:
    std::string source;
};

} // namespace peldram
