#include "core/Files.h"
#include "services/codecs/Digests.h"
#include "services/codecs/Encrypt.h"
#include "services/codecs/qz_csm.h"
#include "services/codecs/qz_zlib.h"
#include "services/messages/msger.h"
#include "services/qz_rand.h"
#include "services/qz_table.h"
#include "support/HostTest.h"

#include <set>

namespace peldram {
namespace {

using namespace std::string_literals;
using Codecs = HostTest;

// The expected bytes come from a separate implementation. Stored files depend on them.
TEST_F(Codecs, TheCacheCipherKeepsItsOutputAndBothEndsAgreeOnTheNextKey) {
    const struct {
        decltype(&qz_csm::encode2) encode, decode;
        std::string text, enciphered, nextKey;
    } cases[] = {
        {qz_csm::encode2, qz_csm::decode2, "jigsaw crossword", "ecd9939dc3aaa052caae70319aadb73c", "e4c2d0"},
        {qz_csm::encode3, qz_csm::decode3, "jigsaw crossword", "929abfb6248f5c6c69c561195d57444a", "fbc5a3"},
        {qz_csm::encode2, qz_csm::decode2, "j", "be", "0a67f2"},
        {qz_csm::encode2, qz_csm::decode2, "", "", ToHex("key")},
    };
    for (const auto& c : cases) {
        std::string data = c.text, writerKey = "key", readerKey = "key";
        c.encode(data, writerKey);
        EXPECT_EQ(ToHex(data), c.enciphered);
        c.decode(data, readerKey);
        EXPECT_EQ(data, c.text);
        EXPECT_EQ(ToHex(writerKey), c.nextKey);
        EXPECT_EQ(readerKey, writerKey);
    }
    std::string data = "text", noKey;
    EXPECT_THROW(qz_csm::encode2(data, noKey), std::invalid_argument);
    EXPECT_THROW(qz_csm::decode2(data, noKey), std::invalid_argument);
    EXPECT_EQ(data, "text");
}

TEST_F(Codecs, TheMessageCipherWorksOnRangesWithItsOwnTables) {
    std::string data = "[hello]", writerKey = "..key", readerKey = writerKey;
    msger::encode2_with_idx(data, 1, 5, writerKey, 2, 3, true);
    EXPECT_EQ(ToHex(data), "5b68063285ca5d");
    msger::decode2_with_idx(data, 1, 5, readerKey, 2, 3, true);
    EXPECT_EQ(data, "[hello]");
    EXPECT_EQ(readerKey, writerKey);
    EXPECT_THAT(writerKey, testing::AllOf(testing::Ne("..key"), testing::EndsWith("ey")));

    std::string table = msger::m_d();
    msger::encode2_with_clidx(data, 0, 7, 248);
    msger::decode2_with_idx(data, 0, 7, table, 248, 8, false);
    EXPECT_EQ(data, "[hello]");

    msger::Test("café");
    EXPECT_EQ(log.Count("after de:caf??"), 1);
    EXPECT_EQ(log.Count("str:café"), 1);
}

TEST_F(Codecs, MessageFieldsAreLittleEndianAndNothingIsWrittenOutsideABuffer) {
    std::string bytes = "........";
    msger::WriteInt(0, 0x64636261, bytes);
    msger::WriteShort(4, 0x6665, bytes);
    msger::WriteByte(7, 'h', bytes);
    msger::WriteBytes("g", 6, bytes);

    std::string key = "key";
    EXPECT_THROW(msger::WriteInt(5, 0, bytes), std::out_of_range);
    EXPECT_THROW(msger::WriteByte(-1, 0, bytes), std::out_of_range);
    EXPECT_THROW(msger::WriteBytes("xy", 7, bytes), std::out_of_range);
    EXPECT_THROW(msger::encode2_easy(bytes, 1, INT32_MAX), std::out_of_range);
    EXPECT_THROW(msger::encode2_with_clidx(bytes, 0, 8, 249), std::out_of_range);
    EXPECT_THROW(msger::decode2_with_idx(bytes, 0, 8, key, 2, 2, true), std::out_of_range);
    EXPECT_THROW(msger::decode2_with_idx(bytes, 0, 8, key, 0, 0, true), std::invalid_argument);
    EXPECT_EQ(bytes + key, "abcdefghkey");
}

TEST_F(Codecs, TheScrambleHasFourVariantsAndReadsBack) {
    // "A" inverted is 1011 1110.
    for (const char* form : {"\x00\x3F", "\x01\xBE", "\xFA\xDD", "\xFB\xEB"})
        EXPECT_EQ(Encrypt::DecryptString({form, 2}), "A");
    EXPECT_EQ(Encrypt::DecryptString("\x00\x00"s), "\uFFFD");
    EXPECT_EQ(Encrypt::DecryptString("\x07") + Encrypt::DecryptString(""), "");

    const std::string text = "level\0 = 关卡"s;
    std::string bytes;
    std::set<int> variants;
    for (int i = 0; i < 50; ++i) {
        const std::uint8_t kind = Encrypt::EncryptString(text, bytes);
        variants.insert(kind & 3);
        EXPECT_EQ(Encrypt::DecryptString(static_cast<char>(kind) + bytes), text);
    }
    EXPECT_EQ(variants.size(), 4u);
    EXPECT_EQ(Encrypt::EncryptString("", bytes), 0);
    EXPECT_EQ(bytes, "");
    Encrypt::TestDecrypt();
}

TEST(Digests, MatchThePublishedVectors) {
    EXPECT_EQ(static_cast<std::uint32_t>(qz_crc::crc32("..123456789.", 2, 9)), 0xCBF43926);
    EXPECT_EQ(qz_crc::crc8("123456789", 0, 9), 0xCB ^ 0xF4 ^ 0x39 ^ 0x26);
    EXPECT_EQ(qz_crc::crc32("abc", 9, -1), 0);
    EXPECT_THROW(qz_crc::crc32("abc", 1, 3), std::out_of_range);

    qz_md5 md5;
    md5.md5_append("left over");
    EXPECT_EQ(md5.CalcMD5String("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");

    // RFC 2202, cases 2 and 6, and the empty key.
    const auto hmac = [](const std::string& key, std::string_view text) {
        return ToHex(qz_challengeresponse_md5(key).digest(text));
    };
    EXPECT_EQ(hmac("Jefe", "what do ya want for nothing?"), "750c783e6ab0b503eaa86e310a5db738");
    EXPECT_EQ(hmac(std::string(80, '\xAA'), "Test Using Larger Than Block-Size Key - Hash Key First"),
              "6b1ab7fe4bd7bf8f0b62e6ce61b9d0cd");
    EXPECT_EQ(hmac("", ""), "74e6f7298a9c2d168935f58c001bad88");
}

std::string Words() {
    std::string text;
    for (int i = 0; text.size() < 1280; ++i)
        text += "word " + std::to_string(i * i) + "\n";
    return text.substr(0, 1280);
}

// gzip has a deflate coder of its own. Its files hold the same data between another header and trailer.
TEST(Compression, AgreesWithGzipInBothDirections) {
    const TempDir dir;
    const std::string text = Words();
    ASSERT_EQ(std::system(("gzip -n " + dir.Write("theirs", text)).c_str()), 0);
    const std::string theirs = ReadFile(dir / "theirs.gz");
    const std::string ours = qz_zlib::Zip::Compress(text);
    const auto rewrap = [](const std::string& from, int head, int tail, const std::string& like, int newHead,
                           int newTail) {
        return like.substr(0, newHead) + from.substr(head, from.size() - head - tail) +
               like.substr(like.size() - newTail);
    };

    EXPECT_EQ(qz_zlib::Zip::Uncompress(rewrap(theirs, 10, 8, ours, 2, 4)), text);
    ASSERT_EQ(std::system(("gzip -d " + dir.Write("ours.gz", rewrap(ours, 2, 4, theirs, 10, 8))).c_str()), 0);
    EXPECT_EQ(ReadFile(dir / "ours"), text);
}

TEST(Compression, FailuresAreNeverPositive) {
    const std::string packed = qz_zlib::Zip::Compress(Words());
    EXPECT_EQ(qz_zlib::getplainsize(packed), 1280);
    EXPECT_EQ(qz_zlib::getplainsize(packed, 0), -1);

    std::string room(2000, '\0');
    const std::string needsDictionary = "\x78\xBB\0\0\0\1\3\0"s;
    for (const std::string& bad : {packed.substr(0, packed.size() - 1), "plain text"s, needsDictionary, ""s}) {
        EXPECT_EQ(qz_zlib::getplainsize(bad), -1);
        EXPECT_LE(qz_zlib::uncompress(bad, room), 0);
        EXPECT_EQ(qz_zlib::Zip::Uncompress(bad), "");
    }
    room.resize(64);
    EXPECT_EQ(qz_zlib::uncompress(packed, room), 0);
    EXPECT_EQ(qz_zlib::compress(Words(), room), 0);
    EXPECT_LT(qz_zlib::compress("text", room, 10), 0);
    EXPECT_EQ(qz_zlib::Zip::Compress(packed), "");
}

TEST(ScriptRandom, EveryFormKeepsItsSequence) {
    const qz_rand generator;
    for (const int expected : {16838, 5758, 10113, 17515})
        EXPECT_EQ(qz_rand::g_rand(0, 32768), expected);

    const auto first = [](auto draw) {
        qz_rand::g_srand(1);
        return draw();
    };
    int drawn = 0;
    EXPECT_EQ(first([&] { return qz_rand::g_rand_10kf(drawn); }), 0.6839f);
    EXPECT_EQ(drawn, 6839);
    EXPECT_EQ(first([] { return qz_rand::g_float_range(1); }), 0.0277099609375f);
    EXPECT_EQ(first([] { return qz_rand::g_float0(1); }), 0.51385498046875f);
    EXPECT_EQ(first([] { return qz_rand::g_rand(3.f, 1.f); }), 3.51385498046875f);
    EXPECT_EQ(first([] { return qz_rand::g_rand(5, -3); }), 7);
    EXPECT_EQ(first([] { return qz_rand::g_rand(INT32_MAX, 3); }), INT32_MIN + 1);
    EXPECT_EQ(first([] { return qz_rand::g_rand(5, 0); }), 5);
    EXPECT_EQ(first([] { return qz_rand::g_rand(5.f, 0.f); }), 5);
    EXPECT_EQ(first([] { return qz_rand::g_rand2(0, 100); }), 25);
    EXPECT_EQ(qz_rand::g_seed(), 58598u);
}

TEST(PlainTable, CellsKeepTheirRows) {
    using Columns = std::vector<qz_table::Column>;
    constexpr auto none = std::nullopt;
    const struct {
        std::string text;
        bool readTitle, completeTable;
        Columns expected;
    } cases[] = {
        {"a\tb\n1\t2\n\t4\n", true, false, {{"a", "1"}, {"b", "2", "4"}}},
        {"a\tb\n1\t2\n\t4\n", true, true, {{"a", "1", none}, {"b", "2", "4"}}},
        {"a\t\r\n\n 1 \t2\textra\r\n3", false, false, {{none, "1", "3"}, {none, "2"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qz_table::readFromBytes(c.text, c.readTitle, c.completeTable), c.expected) << c.text;
    EXPECT_FALSE(qz_table::readFromBytes("", true, true));
    EXPECT_EQ(qz_table::readLine("a\tb\nc", 0), "a\tb\n");
    EXPECT_FALSE(qz_table::readLine("abc", 3) || qz_table::readPart("abc", -1));

    const TempDir dir;
    EXPECT_EQ(qz_table::readFile(dir.Write("table", "a\tb")), "a\tb");
    EXPECT_THROW(qz_table::readFile(dir / "missing"), std::system_error);
}

} // namespace
} // namespace peldram
