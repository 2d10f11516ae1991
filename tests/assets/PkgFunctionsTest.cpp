/*
 * Tests the package library at three levels: the raw functions that work with handles, indexes and
 * buffers, the updater that patches a package file, and the reader that looks files up by name
 * over several packages. The fixture's Open writes a package to update/main.vbz3 and opens it, and
 * Content reads one entry of that handle. Downloaded packages have to be signed with the test key
 * to open at all.
 */
#include "assets/packages/PkgFunctions.h"

#include "assets/packages/Vbz3Reader.h"
#include "assets/packages/Vbz3Updater.h"
#include "core/Files.h"
#include "platform/package/container/Patch.h"
#include "support/HostTest.h"
#include "support/Tampering.h"
#include "support/TestContent.h"
#include "support/TestKey.h"

#include <thread>

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::Optional;

class PkgFunctionsTest : public HostTest {
protected:
    // Reuses one path, so each call replaces the package file before opening it. A refused package
    // gives null.
    void* Open(const std::string& package) {
        std::int32_t offset = -1;
        return library.openPkg(data.Write("update/main.vbz3", package).c_str(), &offset);
    }

    // A negative size means failure and must leave the buffer null, while zero is a valid empty
    // entry. The content is copied before the buffer is returned to the library, which is also
    // handed a null buffer after a failure.
    std::optional<std::string> Content(void* pkg, std::int32_t index) const {
        char* buffer = nullptr;
        const std::int32_t size = library.getFileContent(pkg, index, &buffer);
        EXPECT_TRUE(size >= 0 || !buffer);
        const auto content = size < 0 ? std::nullopt : std::optional(std::string(buffer, size));
        library.destroyBuffer(buffer);
        return content;
    }

    const PkgFunctions& library = PkgFunctions::Get();
};

TEST_F(PkgFunctionsTest, EntryDamagedAfterOpeningFailsAlone) {
    std::string package = SignedWithTestKey(PackageOf({{"a", "first"}, {"b", ""}, {"c", "last"}}));
    void* const pkg = Open(package);
    package.back() = '?';
    // The last byte belongs to entry c, so only index 2 is damaged. Entries are checked when read,
    // not just at opening; 3 and -1 are out of range and fail the same way.
    OverwriteInPlace(data / "update/main.vbz3", package);
    EXPECT_EQ(Content(pkg, 0), "first");
    EXPECT_EQ(Content(pkg, 1), "");
    for (const std::int32_t index : {2, 3, -1})
        EXPECT_EQ(Content(pkg, index), std::nullopt) << index;
}

TEST_F(PkgFunctionsTest, DownloadedPackageNeedsTheBuildsKey) {
    const std::string package = PackageOf({{"a", "a"}});
    EXPECT_FALSE(Open(package));
    EXPECT_FALSE(Open(Container::FromBytes(package).Signed(MakeKeyPair().privateKey)));
    // A refused package must not stay open.
    EXPECT_EQ(library.countOfFileOpened(), 0);
    for (const char* key : {"", "not a key"}) {
        // Start applies the changed setting. With either value even the package signed with the
        // test key is refused.
        options.settings["update_public_key"] = key;
        Start();
        EXPECT_FALSE(Open(SignedWithTestKey(package)));
    }
}

TEST_F(PkgFunctionsTest, UpdaterPatchesWhileReadersKeepTheOldPackage) {
    const auto version = [](const char* text) { return SignedWithTestKey(PackageOf({{"a", text}})); };
    // Applies to one exact starting version. The comparison with version("three") below also
    // relies on packing and signing the same text giving the same bytes each time.
    const auto patch = [&](const char* from, const char* to) {
        return data.Write(to, MakePatch(Container::FromBytes(version(from)), Container::FromBytes(version(to))));
    };
    void* const reader = Open(version("one"));
    Vbz3Updater updater(data / "update/main.vbz3");
    // The file still holds "one", so this patch does not fit. The refusal must leave the updater
    // usable for the next two.
    EXPECT_FALSE(updater.applyPatch(patch("two", "three")));
    EXPECT_TRUE(updater.applyPatch(patch("one", "two")));
    EXPECT_TRUE(updater.applyPatch(patch("two", "three")));
    updater.Dispose();
    EXPECT_FALSE(updater.applyPatch(patch("three", "four")));

    EXPECT_EQ(ReadFile(data / "update/main.vbz3"), version("three"));
    // The handle opened before the patches still reads the old content, so an update must not
    // disturb the data behind open readers.
    EXPECT_EQ(Content(reader, 0), "one");
    EXPECT_THAT([] { Vbz3Updater("/missing"); },
                testing::ThrowsMessage<std::exception>(testing::StrEq("can't open package: /missing")));
}

TEST_F(PkgFunctionsTest, ReaderServesThePackageOpenedLast) {
    const TestContent content{
        {"packages/base/ui/a.txt", "packaged"}, {"packages/base/ui/door.prefab", "{}"}, {"packages/base/uix.txt", ""}};
    options.appFolder = content.Pack();
    Start();
    data.Write("update/new.vbz3", SignedWithTestKey(PackageOf({{"UI/A", std::string(99, 'n') + "ew"}})));
    Vbz3Reader::initPkgSystem();
    // new.vbz3 lies in the update folder, and this call looks only among the installed packages.
    EXPECT_FALSE(Vbz3Reader::openPkgInAssets("new.vbz3"));
    ASSERT_TRUE(Vbz3Reader::openPkgInAssets("base.vbz3"));
    ASSERT_TRUE(Vbz3Reader::openPkg("new.vbz3"));
    // UI/A and ui/a count as one name, leaving ui/a, ui/door and uix.
    EXPECT_EQ(Vbz3Reader::getAllFiles().size(), 3u);

    const Vbz3Reader::Vbz3File& text = *Vbz3Reader::openFile("ui/a");
    std::string buffer(101, '.');
    // The text has 101 bytes, so three remain from position 98: "new". The fourth character is
    // still the dot from the fill, as nothing past the end is written.
    EXPECT_EQ(text.readBuffer(98, buffer), 3);
    EXPECT_EQ(buffer.substr(0, 4), "new.");
    // A buffer one byte too small is refused instead of being filled in part.
    EXPECT_EQ(text.getFile(std::span(buffer).first(100)), -1);
    EXPECT_EQ(text.getFile(buffer), text.getSize());
    EXPECT_EQ(text.getFile(), buffer);

    const Vbz3Reader::Vbz3File& door = *Vbz3Reader::openFile("ui/door");
    EXPECT_EQ(door.fileType, 0x51);
    // Lists this package alone, without extensions. uix is not inside ui, and an unknown folder
    // gives nullopt, not an empty list.
    EXPECT_THAT(door.pkg->listFile("UI"), Optional(ElementsAre("ui/a", "ui/door")));
    EXPECT_EQ(door.pkg->listFile("u"), std::nullopt);
    std::int32_t offset = 0;
    std::optional<std::string> file;
    EXPECT_FALSE(text.getFileInfo(offset, file));
    ASSERT_TRUE(door.getFileInfo(offset, file));
    // The bytes at that offset equal the entry's content, so it can be read straight from the
    // package file.
    EXPECT_EQ(ReadFile(*file).substr(offset, door.getSize()), door.getFile());

    Vbz3Reader::clear();
    EXPECT_EQ(library.countOfFileOpened(), 0);
    Vbz3Reader::initPkgSystem();
    EXPECT_TRUE(Vbz3Reader::openPkgInAssets("base.vbz3"));
}

using PkgFunctionsThreadsTest = PkgFunctionsTest;

TEST_F(PkgFunctionsThreadsTest, ThreeThreadsReadOnePackageAtOnce) {
    const auto contentOf = [](int index) { return std::string(1 + 997 * index, static_cast<char>('a' + index)); };
    std::map<std::string, std::string> files;
    // Ten single-digit names sort in numeric order, so an entry's index equals its name. An
    // eleventh, "10", would sort before "2" and break that.
    for (int i = 0; i < 10; ++i)
        files[std::to_string(i)] = contentOf(i);
    void* const pkg = Open(SignedWithTestKey(PackageOf(files)));

    // Strides 1, 3 and 7 share no factor with 10, so each thread visits all ten entries in its own
    // order: stride 3 reads 0, 3, 6, 9, 2 and so on. Sizes run from 1 to 8974 bytes, so mixed-up
    // reads would show.
    const auto read = [&](int stride) {
        for (int i = 0; i < 500; ++i)
            ASSERT_EQ(Content(pkg, i * stride % 10), contentOf(i * stride % 10));
    };
    // The threads join when they go out of scope, before the locals they refer to are destroyed.
    const std::jthread first(read, 3), second(read, 7);
    read(1);
}

} // namespace
} // namespace peldram
