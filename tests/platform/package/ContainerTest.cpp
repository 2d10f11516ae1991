/*
 * Builds containers and patches in memory, bends them in one precise way and checks that reading
 * or applying them fails with the right message. Three layers are told apart: the index with its
 * order, sizes and digests, the signature over it, and the stored bytes, which are checked when an
 * entry is read. A test therefore has to open, demand the signature and read everything before it
 * can call a container good. The patch tests work on a real file in a temporary folder, because
 * what is left on disk after a failure is the point.
 */
#include "core/Files.h"
#include "platform/package/container/ContainerWriter.h"
#include "platform/package/container/LittleEndian.h"
#include "platform/package/container/Patch.h"
#include "support/Paths.h"
#include "support/TestKey.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <random>

namespace peldram {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Files = std::map<std::string, std::string>;

// The generator starts from its default seed on each call, so equal sizes give equal bytes. The
// patch tests rely on that to have the same content under two names.
std::string Noise(std::size_t size) {
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, std::minstd_rand());
    return bytes;
}

// Reading is what checks the stored bytes, so this also serves to bring damage to light.
Files ReadAll(const Container& container) {
    Files files;
    for (const ContainerEntry& entry : container.Entries())
        files[entry.name] = container.Read(entry);
    return files;
}

auto Fails(const std::string& text) {
    return ThrowsMessage<std::exception>(HasSubstr(text));
}

TEST(Container, GivesBackWhatWasPutInAndNests) {
    const Files files{{"empty", ""}, {"ui/Text", std::string(5000, 'a')}, {"noise", Noise(300)}, {"名字", "x"}};
    ContainerWriter writer;
    writer.Add("inner", PackageOf(files), EntryKind::Container, 5);
    // Added second but sorted first, so the nested container does not lie at the start of the
    // data.
    writer.Add("before", "1");
    const Container outer = Container::FromBytes(writer.Finish());

    // The 5 given to Add is the upper half of this byte and the entry's kind the lower.
    EXPECT_EQ(outer.Entry("inner").KindByte(), 0x51);
    const Container inner = outer.OpenNested(outer.Entry("inner"));
    EXPECT_EQ(ReadAll(inner), files);
    // 5000 equal letters shrink to almost nothing, and the entry is found in other letter case.
    EXPECT_LT(inner.Entry("UI/text").storedSize, 100u);
    // Noise would not get smaller, so it is stored as it is.
    EXPECT_FALSE(inner.Entry("noise").compressed);
    EXPECT_THAT([&] { inner.OpenNested(inner.Entry("ui/Text")); }, Fails("compressed and cannot be opened in place"));
    // "ui" is the beginning of a name but no entry itself; the lookup gives null and does not
    // throw.
    EXPECT_EQ(inner.Index().Find("ui"), nullptr);
}

TEST(Container, WriterRefusesNamesThatAnIndexCannotHold) {
    ContainerWriter writer;
    writer.Add("name", "");
    writer.Add(std::string(255, 'n'), "");
    // In turn: a name already there but for its case, an empty one, one a character beyond the 255
    // that were just accepted, and one with a zero byte inside.
    for (const std::string& name : {std::string("NAME"), std::string(), std::string(256, 'n'), std::string("a\0b", 3)})
        EXPECT_THROW(writer.Add(name, ""), std::runtime_error) << name;
}

TEST(Container, NoticesEveryChangedByteAndEveryCut) {
    const std::string good = SignedWithTestKey(PackageOf({{"a", std::string(200, 'a')}, {"b", "stored"}}));
    // The three steps belong together: a changed byte may pass one of them and be caught by the
    // next.
    const auto readSigned = [](std::string bytes) {
        const Container container = Container::FromBytes(std::move(bytes));
        container.Index().RequireSignature(TestKey().publicKey);
        ReadAll(container);
    };
    readSigned(good);
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string changed = good;
        // Flipping a bit guarantees a different byte, whatever value was there.
        changed[i] ^= 0x40;
        EXPECT_THROW(readSigned(changed), std::runtime_error) << i;
        // A cut has to show on opening already, without signature or reading. The first round
        // tries empty input.
        EXPECT_THROW(Container::FromBytes(good.substr(0, i)), std::runtime_error) << i;
    }
    EXPECT_THROW(Container::FromBytes(good + "x"), std::runtime_error);
}

TEST(Container, NoticesDamageInsideAnUnsignedCompressedEntry) {
    // Fifty bytes repeated three times compress well, yet their first occurrence remains readable
    // in the compressed data, which is where find() below locates it.
    const std::string noise = Noise(50);
    std::string bytes = PackageOf({{"a", noise + noise + noise}});
    ASSERT_TRUE(Container::FromBytes(bytes).Entry("a").compressed);
    // at() throws if the noise was not found, so the test cannot pass without having done its
    // damage.
    bytes.at(bytes.find(noise)) ^= 1;
    EXPECT_THAT([&] { ReadAll(Container::FromBytes(bytes)); }, Fails("damaged"));
}

// A frame's checksum shows damage, not forgery: whoever swaps in another frame makes its checksum agree.
TEST(Container, SignedIndexGuardsACompressedEntryAgainstAnotherValidFrame) {
    const std::string noise = Noise(50);
    std::string bytes = SignedWithTestKey(PackageOf({{"a", noise + noise + noise}}));
    const ContainerEntry entry = Container::FromBytes(bytes).Entry("a");
    // Expands to the same 150 bytes as the genuine entry, so the size in the index gives nothing
    // away.
    const Container other = Container::FromBytes(PackageOf({{"a", std::string(entry.size, 'b')}}));
    std::string forged = other.ReadStored(other.Entry("a"));
    ASSERT_TRUE(entry.compressed && other.Entry("a").compressed);
    // The 8 are the header of the filler frame, four bytes of magic number and four of length.
    ASSERT_LE(forged.size() + 8, entry.storedSize);
    // A skippable frame fills the rest, so the sizes in the index still hold.
    const auto padding = static_cast<std::uint32_t>(entry.storedSize - forged.size() - 8);
    AppendLittleEndian(forged, std::uint32_t{0x184D2A50});
    AppendLittleEndian(forged, padding);
    forged.append(padding, '\0');
    bytes.replace(entry.offset, entry.storedSize, forged);

    const Container container = Container::FromBytes(bytes);
    // Opening and signature both succeed, as the index itself was not touched; the swap comes out
    // on reading.
    container.Index().RequireSignature(TestKey().publicKey);
    EXPECT_THAT([&] { ReadAll(container); }, Fails("\"a\" is damaged"));
}

// A forger can make the digests agree, so the sizes have to be checked for themselves.
TEST(Container, DistrustsSizesEvenUnderGoodDigests) {
    const Container good = Container::FromBytes(PackageOf({{"a", std::string(200, 'a')}}));
    // Keeps the genuine stored bytes and lies about their size or compression. The writer then
    // makes an index that agrees with the lie.
    const auto forged = [&](std::uint32_t size, bool compressed) {
        ContainerEntry entry = good.Entry("a");
        entry.size = size;
        entry.compressed = compressed;
        ContainerWriter writer;
        writer.AddStored(entry, good.ReadStored(good.Entry("a")));
        return [bytes = writer.Finish()] { ReadAll(Container::FromBytes(bytes)); };
    };
    // The data expands to 200 bytes, so one fewer and one more are both wrong, and that takes
    // decompression to find out.
    EXPECT_THAT(forged(199, true), Fails("\"a\" is damaged"));
    EXPECT_THAT(forged(201, true), Fails("\"a\" is damaged"));
    // 200 is the true size, but stored uncompressed it would need 200 bytes, and fewer are there.
    EXPECT_THAT(forged(200, false), Fails("bad size"));
    EXPECT_THAT(forged(ContainerIndex::kMaxExpandedSize + 1, true), Fails("bad size"));
}

// Lookups are binary searches that ignore case, so an index must list each name once and in that order.
TEST(Container, RefusesAnIndexOutOfOrderOrWithANameTwice) {
    const Container good = Container::FromBytes(PackageOf({{"a", "1"}}));
    // Encodes the index directly, as the writer refuses a repeated name. The entries share one
    // content and differ in name alone.
    const auto listing = [&](std::initializer_list<const char*> names) {
        std::vector<ContainerEntry> entries;
        std::string stored;
        for (const char* name : names) {
            entries.push_back(good.Entry("a"));
            entries.back().name = name;
            stored += good.ReadStored(good.Entry("a"));
        }
        return [bytes = ContainerIndex::Encode(entries) + stored] { Container::FromBytes(bytes); };
    };
    // By plain character codes "B" would come before "a"; with case ignored the order is right.
    EXPECT_NO_THROW(listing({"a", "B"})());
    EXPECT_THAT(listing({"b", "a"}), Fails("out of order"));
    EXPECT_THAT(listing({"a", "A"}), Fails("out of order"));
}

class PatchTest : public testing::Test {
protected:
    // Source and destination are the same path, so the package is replaced while it is the one
    // being read from.
    void Apply(const std::string& patchBytes) {
        ApplyPatch(Container::Open(path), Container::FromBytes(patchBytes), TestKey().publicKey, path);
    }

    static std::string Diff(const std::string& from, const std::string& to) {
        return MakePatch(Container::FromBytes(from), Container::FromBytes(to));
    }

    TempDir folder;
    // Between the two packages one entry stays, one changes its name, one its content, one goes
    // and one is new.
    const std::string before = PackageOf({{"kept", "k"}, {"moved", Noise(9000)}, {"changed", "1"}, {"removed", "r"}});
    const std::string after =
        SignedWithTestKey(PackageOf({{"kept", "k"}, {"elsewhere", Noise(9000)}, {"changed", "2"}, {"added", ""}}));
    const std::string path = folder.Write("main.vbz3", before);
};

TEST_F(PatchTest, GivesTheTargetExactlyAndCarriesOnlyWhatIsNew) {
    const std::string patch = Diff(before, after);
    // The 9000 bytes of noise are in the target under another name. A patch this small must have
    // found them by content.
    EXPECT_LT(patch.size(), 1000u);
    Apply(patch);
    EXPECT_EQ(ReadFile(path), after);
}

TEST_F(PatchTest, RefusedPatchLeavesThePackageAlone) {
    std::string damaged = Diff(before, after);
    const Container patch = Container::FromBytes(damaged);
    // A patch files new content under its digest. "2" is the new text of "changed", and its single
    // byte is overwritten here.
    damaged[patch.Entry(DigestText(Sha256("2"))).offset] = '3';
    ContainerWriter headOnly;
    headOnly.AddUncompressed("base", patch.Read(patch.Entry("base")));
    // Copied while there is just the base in it, so the two writers can get different heads.
    ContainerWriter compressed = headOnly;
    headOnly.AddUncompressed("head", patch.Read(patch.Entry("head")));
    // A thousand spaces make the head worth compressing, unlike the one added uncompressed above.
    compressed.Add("head", patch.Read(patch.Entry("head")) + std::string(1000, ' '));
    // The last case is an ordinary package in place of a patch; the third is signed, but with a
    // key other than the expected one.
    const std::pair<std::string, std::string> cases[] = {
        {Diff(PackageOf({{"kept", "k"}}), after), "made for another package"},
        {Diff(before, PackageOf({{"kept", "k"}})), "not signed"},
        {Diff(before, Container::FromBytes(after).Signed(MakeKeyPair().privateKey)), "does not match"},
        {headOnly.Finish(), "lacks"},
        {compressed.Finish(), "not a container"},
        {damaged, "damaged"},
        {after, "no entry"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Apply(test.first); }, Fails(test.second));
        // Checked after each refusal, so the next case starts from the same package.
        EXPECT_EQ(ReadFile(path), before);
    }
}

TEST_F(PatchTest, FailingAnyWriteLeavesTheOldPackageOrTheNew) {
    const std::string patch = Diff(before, after);
    int failures = 0;
    for (bool applied = false; !applied;) {
        // Fails the first write in the first round, the second in the next and so on, until a
        // round has fewer writes than that and goes through.
        const FailNthWrite fault(failures + 1);
        try {
            Apply(patch);
            applied = true;
        } catch (const std::system_error&) {
            // Makes sure that the error is the one provoked here and not a different one.
            ASSERT_TRUE(fault.HasFailed());
            ++failures;
        }
        ASSERT_EQ(ReadFile(path), applied ? after : before) << failures;
        // Nothing but the package may be in the folder, so a broken round must clear its temporary
        // file away.
        ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
    // Without a lower limit the test would also pass if hardly any write were ever made to fail.
    EXPECT_GE(failures, 6);
}

} // namespace
} // namespace peldram
