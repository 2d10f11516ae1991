// The scramble of the texts that scripts save: a random kind byte, then each byte inverted and with its outer bits
// exchanged. It discourages editing by hand and keeps no secret.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace peldram {

struct Encrypt {
    // Returns the kind byte, which the stored form puts before byteArray. An empty text has no stored form.
    static std::uint8_t EncryptString(std::string_view text, std::string& byteArray);
    // Takes a whole stored form. Bytes that are not UTF-8 come out as U+FFFD.
    static std::string DecryptString(std::string_view byteArray);

    // Logs an error for each of many random bytes that does not survive the round trip.
    static void TestDecrypt();
};

} // namespace peldram
