/*
 * Checks MD5 digests against published vectors, both in one call and in two pieces.
 */
#include "core/Md5.h"

#include <gtest/gtest.h>

namespace peldram {
namespace {

TEST(Md5, MatchesTheVectorsOfRfc1321WholeAndInPieces) {
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    Md5 reused;
    for (const auto& [message, digest] : vectors) {
        EXPECT_EQ(Md5Hex(message), digest);
        // The 80-byte message is split into 40 and 40, so its 64-byte block spans both pieces. The
        // object is used again after Finish, which must therefore start it afresh.
        reused.Append(message.substr(0, message.size() / 2));
        reused.Append(message.substr(message.size() / 2));
        EXPECT_EQ(ToHex(reused.Finish()), digest);
    }
}

} // namespace
} // namespace peldram
