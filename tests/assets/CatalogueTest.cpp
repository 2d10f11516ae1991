/*
 * Checks how the asset catalogue finds, lists, loads and releases assets when one name may come
 * from several sources. Tests put installed files into `content` and downloaded or override files
 * into `data`, then call Install, after which the static catalogue calls answer by name. The order
 * matters: an override folder created after Install stays unseen until the next one. Failures are
 * read from `log`, where TakeErrors hands over what was logged since its last call, so asking
 * again shows whether a failure was reported twice.
 */
#include "support/CatalogueTest.h"

#include "assets/AssetBundleUri.h"
#include "assets/packages/PkgFunctions.h"
#include "assets/packages/Vbz3Reader.h"
#include "core/Files.h"
#include "core/Text.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/package/TextureRecord.h"
#include "platform/package/container/Container.h"
#include "platform/package/container/ContainerWriter.h"
#include "support/Tampering.h"
#include "support/TestKey.h"
#include "update/GameAppVers.h"

namespace peldram {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Catalogue = AssetBundleManager;

// Maps a null result to "(none)", which no test file contains, so a missing asset and an empty one
// stay distinguishable in a plain string comparison.
std::string TextOf(std::string_view name) {
    const RawAssetPtr file = Catalogue::Load<RawAsset>(name);
    return file ? std::string(file->text()) : "(none)";
}

TEST_F(CatalogueTest, BundlesComeBeforePackagesAndDownloadsBeforeTheArchive) {
    for (const char* name : {"a", "b", "c", "d"})
        content.Add(Format("packages/main/t/{0}.txt", name), "installed package");
    content.Add("bundles/ui/t/b.txt", "installed bundle");
    content.Add("bundles/art/t/d.txt", "replaced bundle");
    content.Add("resources/t/a.txt", "resource");
    content.Add("resources/t/e.txt", "resource");
    // The upper-case T/A must still answer a lookup of t/a, because names match without regard to
    // case.
    const TestContent download{{"packages/new/T/A.txt", "downloaded package"},
                               {"packages/new/t/b.txt", "downloaded package"},
                               {"bundles/art/t/c.txt", "downloaded bundle"},
                               {"bundles/runner/t/d.txt", "the update runner's"}};
    data.Write("update/new.vbz3", download.Signed("new.vbz3"));
    data.Write("update/art.bytes", download.Signed("art.bytes"));
    data.Write("update/Game_Update.bytes", download.Signed("runner.bytes"));
    Install();

    EXPECT_EQ(TextOf("t/a"), "downloaded package");
    // A bundle outranks a package even when the package is the newer download: t/b is in both, and
    // the installed bundle wins.
    EXPECT_EQ(TextOf("T/B"), "installed bundle");
    EXPECT_EQ(TextOf("t/c"), "downloaded bundle");
    // A downloaded bundle replaces the installed one of the same name as a whole, with no merging.
    // The new art holds only t/c, so the installed art's t/d is gone and the name falls through to
    // the installed package. The copy in Game_Update.bytes is not served either.
    EXPECT_EQ(TextOf("t/d"), "installed package");
    EXPECT_EQ(TextOf("t/e"), "resource");
}

TEST_F(CatalogueTest, SourcesThatDoNotOpenAreReportedOnceAndTheArchiveServes) {
    content.Add("packages/main/a.txt", "installed");
    data.Write("update/forged.vbz3", PackageOf({{"a", "forged"}}));
    // Both words have seven letters, so the swap keeps all sizes and offsets and changes content
    // alone. Entry a is untouched, yet it is not served below: one altered entry rules out the
    // whole package.
    data.Write("update/tampered.vbz3",
               ReplaceAll(SignedWithTestKey(PackageOf({{"a", "downloaded"}, {"z", "genuine"}})), "genuine", "altered"));
    content.Add("bundles/art/b.txt", "installed bundle");
    data.Write("update/art.bytes", "junk");
    Install();
    // The failures are gathered into one log entry, hence a single matcher for the bundle and both
    // packages.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(StartsWith("init assets error : \nfail ab : "),
                                                    HasSubstr("fail vbz3 : " + data / "update/forged.vbz3"),
                                                    HasSubstr("fail vbz3 : " + data / "update/tampered.vbz3"))));
    EXPECT_EQ(Catalogue::LoadText("a"), "installed");
    // The junk download does not displace the installed art bundle, although a readable one of
    // that name would.
    EXPECT_EQ(TextOf("b"), "installed bundle");
}

TEST_F(CatalogueTest, AddressesMoreThan256Packages) {
    // A package number kept in one byte would wrap here: 259 would become 3 and point at another
    // package.
    for (int i = 0; i < 260; ++i)
        content.Add(Format("packages/p{0:000}/n{0}.txt", i), std::to_string(i));
    Install();
    EXPECT_EQ(Catalogue::LoadText("n259"), "259");
}

TEST_F(CatalogueTest, AFailedInitLeavesAnEmptyIndexThatServesResources) {
    content.Add("resources/t/a.txt", "resource");
    // A plain file in the place of the update folder makes the whole init fail, not just the
    // search for downloads.
    data.Write("update", "a file where the folder should be");
    Install();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("[AssetBundleManager]init error : ")));
    EXPECT_EQ(TextOf("t/a"), "resource");
    EXPECT_THAT(Catalogue::GetFiles("t"), ElementsAre("t/a"));
}

TEST_F(CatalogueTest, ListsFoldersAndKnowsOnlyRegisteredNames) {
    // The names probe the edges of folder matching: an entry called ui next to the folder ui, a
    // folder uix sharing its prefix, a nested folder, and letters outside ASCII.
    for (const char* name : {"ui/b", "ui/_last", "ui/A", "ui/sub/c", "uix/d", "ui", "ui/Ärger", "h/Ä"})
        content.Add(Format("packages/main/{0}.txt", name), "");
    content.Add("resources/ui/builtin.txt", "text");
    // The dot belongs to the folder and the file has no extension. Cutting the name at its last
    // dot would leave just "v1".
    content.Add("bundles/art/v1.2/notes", "");
    Install();

    EXPECT_EQ(Catalogue::LoadText("ui/builtin"), "text");
    // LoadText has read the resource without registering it. Load does register it, so the same
    // question has a different answer two lines further down.
    EXPECT_FALSE(Catalogue::Exists("ui/builtin"));
    EXPECT_TRUE(Catalogue::Load("ui/builtin"));
    EXPECT_TRUE(Catalogue::Exists("UI/builtin"));
    EXPECT_TRUE(Catalogue::Exists("v1.2/notes"));
    // The order is that of upper-cased names: '_' sorts after 'S' but would sort before 's', so
    // ui/_last follows ui/sub/c. The resource registered above is not listed, although Exists now
    // knows it.
    for (const char* folder : {"ui", "UI/"})
        EXPECT_THAT(Catalogue::GetFiles(folder), ElementsAre("ui/A", "ui/b", "ui/sub/c", "ui/_last", "ui/Ärger"));
    EXPECT_EQ(Catalogue::LoadText("h/ä"), "");
    // A folder has to match up to a slash. "UI/ä" is the start of ui/Ärger but not a folder, and
    // the same holds for "u" below.
    EXPECT_THAT(Catalogue::GetFiles("UI/ä"), IsEmpty());
    EXPECT_THAT(Catalogue::GetFiles("H"), ElementsAre("h/Ä"));
    EXPECT_THAT(Catalogue::GetFiles("u"), IsEmpty());
    EXPECT_THAT(Catalogue::GetFiles(""), IsEmpty());
}

TEST_F(CatalogueTest, FileLoadsTellEmptyFromMissingAndSkipBundlesAndObjects) {
    content.Add("packages/main/empty.txt", "");
    // 0x80 cannot start a UTF-8 sequence. Such content comes back unchanged as bytes and as empty
    // text, not as nullopt, because the entry does exist.
    content.Add("packages/main/binary.bytes", "\x80\x81z");
    content.Add("packages/main/picture.svg", kPicture);
    content.Add("bundles/ui/bundled.txt", "text");
    Install();

    EXPECT_EQ(Catalogue::LoadBytes("empty"), "");
    EXPECT_EQ(Catalogue::LoadBytes("binary"), "\x80\x81z");
    EXPECT_EQ(Catalogue::LoadText("binary"), "");
    // These file loads serve neither objects nor bundle contents, so the last two names look just
    // like a missing one: nullopt from LoadText, and a byte count of -1, which sets them apart
    // from an empty file.
    for (const char* name : {"missing", "picture", "bundled"}) {
        EXPECT_EQ(Catalogue::LoadText(name), std::nullopt) << name;
        EXPECT_EQ(Catalogue::LoadRaw(name).byteCount(), -1) << name;
    }
    // The argument is itself the text to split. Both \r and \n end a line and empty lines are
    // dropped, so \r\n yields no extra line, while the blank before d is kept.
    EXPECT_THAT(*Catalogue::ABLoadLines("\nab\r\nc\r d\n\ne"), ElementsAre("ab", "c", " d", "e"));
    EXPECT_THAT(*Catalogue::ABLoadLines("\r\n\n"), IsEmpty());
}

TEST_F(CatalogueTest, OverrideFilesWinOnlyInsideAFolderThatWasThereAtStart) {
    using namespace std::string_literals;
    content.Add("packages/main/a.txt", "packaged");
    Install();
    data.Write("res/a.txt", "late");
    EXPECT_EQ(Catalogue::ABLoadText("a", ".txt"), "packaged");

    // The res folder exists by now, so this second start takes it up. From here on the file is
    // read anew by each call, which lets the loop change it without another Install.
    Install();
    // A UTF-8 mark is removed and a cut-off one is kept. Little-endian UTF-16 is converted for
    // both calls, so 2D 4E becomes 中, whereas big-endian is decoded for text only. The s suffix
    // keeps the zero byte from ending the literal.
    const std::string cases[][3] = {
        // On disk, as bytes, as text.
        {"plain", "plain", "plain"},
        {"\xEF\xBB\xBF", "", ""},
        {"\xEF\xBB", "\xEF\xBB", "\uFFFD\uFFFD"},
        {"\xFF\xFEz\0\x2D\x4E"s, "z中", "z中"},
        {"\xFE\xFF\x4E\x2D", "\xFE\xFF\x4E\x2D", "中"},
    };
    for (const auto& [file, bytes, text] : cases) {
        data.Write("res/a.txt", file);
        EXPECT_EQ(Catalogue::ABLoadBytes("a", ".txt"), bytes);
        EXPECT_EQ(Catalogue::ABLoadText("a", ".txt"), text);
    }
    // The extension selects the override file but plays no part in the package lookup. There is no
    // res/a.json, so the packaged a is served although it was a .txt.
    EXPECT_EQ(Catalogue::ABLoadText("a", ".json"), "packaged");

    data.Write("secret.txt", "secret");
    EXPECT_EQ(Catalogue::ABLoadText("../secret", ".txt"), std::nullopt);
    // Neither part climbs out of the folder alone, but joined they give "../secret.txt". The check
    // therefore has to look at the joined path.
    EXPECT_EQ(Catalogue::ABLoadBytes(".", "./secret.txt"), std::nullopt);
}

TEST_F(CatalogueTest, ScriptsInTheOverrideFolderUnderTheirSourceNamesAreNamedAtStart) {
    for (const char* file : {"res/lua/src/frames/Home.lua", "res/lua/skiff/Util.LUA", "res/lua/src/frames/Play.bytes",
                             "res/notes.lua.txt"})
        data.Write(file, "");
    // A folder whose name ends in .lua must not be reported, nor must notes.lua.txt, whose real
    // extension is .txt. Util.LUA shows that the extension is matched in any case.
    CreateDirectories(data / "res/folder.lua");
    Install();
    std::vector<std::string> named;
    for (const std::string& line : log.Lines()) {
        if (line.find("is never read") != std::string::npos)
            named.push_back(ReplaceAll(line, data.Path(), "DATA"));
    }
    EXPECT_THAT(named, ElementsAre("DATA/res/lua/skiff/Util.LUA is never read: scripts in the override folder end in "
                                   ".bytes, so name it DATA/res/lua/skiff/Util.bytes",
                                   "DATA/res/lua/src/frames/Home.lua is never read: scripts in the override folder "
                                   "end in .bytes, so name it DATA/res/lua/src/frames/Home.bytes"));
}

TEST_F(CatalogueTest, AnAssetIsReadOnceAndLivesUntilASweepFindsItUnheld) {
    for (const char* name : {"loose", "held", "cached"})
        content.Add(Format("packages/main/{0}.svg", name), kPicture);
    Install();
    // Three ways of keeping an asset: a Handle only observes it, a Strong holds it, and Cache
    // marks it to be kept by the catalogue.
    const Handle<Texture> loose = Catalogue::Load<Texture>("loose");
    const Strong<Texture> held = Catalogue::Load<Texture>("held");
    const Handle<Object> cached = Catalogue::Cache("cached").object;
    RunFrames(3);
    EXPECT_EQ(Catalogue::Load<Texture>("LOOSE"), loose);
    EXPECT_EQ(loose->Name(), "loose");
    // Four loads were asked for but three assets read: the lookup of LOOSE returned the object
    // already there.
    EXPECT_EQ(Catalogue::Current().loadCount, 3);

    // Only the sweep removes an asset, as the frames run above did not. It takes loose, which
    // nothing holds, and a later Load reads that one again.
    SweepUnusedAssets();
    EXPECT_FALSE(Catalogue::GetAsset("loose"));
    EXPECT_TRUE(held && cached);
    EXPECT_TRUE(Catalogue::Load("loose"));

    EXPECT_TRUE(Catalogue::MarkCache("cached", false));
    SweepUnusedAssets();
    EXPECT_FALSE(cached);
    // DestroyAsset does not wait for holders: the Strong reference turns null as well.
    EXPECT_TRUE(Catalogue::DestroyAsset("held"));
    EXPECT_FALSE(held);

    EXPECT_FALSE(Catalogue::Cache("unknown"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("AssetBundleManager.MarkCache failed : unknown"));
}

TEST_F(CatalogueTest, AskingForTheWrongTypeLeavesTheEntryGood) {
    content.Add("resources/picture.svg", kPicture);
    content.Add("resources/words.txt", "words");
    Install();
    // The failed conversion must not be remembered as a failed load, or the request for a Texture
    // below would find nothing.
    EXPECT_FALSE(Catalogue::Load<RawAsset>("picture"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("CheckRawAssetText failed : convert Texture")));
    EXPECT_FALSE(Catalogue::Load<TextAsset>("picture"));
    EXPECT_TRUE(Catalogue::Load<Texture>("picture"));

    EXPECT_EQ(TextOf("words"), "words");
    EXPECT_TRUE(Catalogue::Load<TextAsset>("words"));
}

TEST_F(CatalogueTest, EveryLoadOfAFileGetsItsBytesWhateverOtherHoldersDo) {
    content.Add("packages/main/mb/table.txt", "é!");
    Install();
    RawAssetPtr first = Catalogue::Load<RawAsset>("mb/table");
    const RawAssetPtr second = Catalogue::Load<RawAsset>("mb/table");
    first.reset();
    Catalogue::Free();
    // The second holder outlives both the first one's release and Free, so its data cannot belong
    // to either. The count is in UTF-16 units: "é!" has two, though it takes three bytes in UTF-8.
    EXPECT_EQ(second->name(), "table");
    EXPECT_EQ(std::u16string(second->charp(), second->charCount()), u"é!");

    EXPECT_EQ(TextOf("mb/table"), "(none)");
    Catalogue::Init();
    EXPECT_EQ(TextOf("mb/table"), "é!");
}

TEST_F(CatalogueTest, ADamagedEntryFailsOnceAndForGoodWhicheverWayItIsLoaded) {
    // Each entry breaks differently: too short for a texture record, a record cut off after 40
    // bytes, a bundle without entries, and content changed on disk. The last is added uncompressed
    // so that its text can be found in the package bytes.
    ContainerWriter package;
    package.Add("short", "1234567", EntryKind::Texture);
    package.Add("lying", EncodeTextureRecord(Image(4, 4)).substr(0, 40), EntryKind::Texture);
    package.Add("hollow", ContainerWriter().Finish(), EntryKind::Container);
    package.AddUncompressed("flipped", "the bytes on disk");
    const std::string bytes = SignedWithTestKey(package.Finish());

    for (const bool async : {false, true}) {
        const std::string path = data.Write("update/bad.vbz3", bytes);
        Install();
        // The damage comes after Install, since a package altered beforehand would be refused as a
        // whole. The replacement has the same length, so the other entries stay where they were.
        OverwriteInPlace(path, ReplaceAll(bytes, "on disk", "altered"));
        for (const std::string name : {"short", "lying", "hollow", "flipped", "missing"}) {
            if (async) {
                const RequestPtr request = Catalogue::LoadAsync(name);
                ASSERT_TRUE(RunUntil([&] { return request->isDone(); }));
                EXPECT_FALSE(request->asset() || request->data()) << name;
            } else {
                EXPECT_FALSE(Catalogue::LoadAuto(name)) << name;
            }
            EXPECT_THAT(log.TakeErrors(), testing::Contains("Asset Error : Commit null " + name));
            // The failure is remembered: a repeated load gives null without a new message, and a
            // repeated request is done at once, with no frames run. Install in the next round
            // clears this.
            EXPECT_FALSE(Catalogue::LoadAuto(name));
            EXPECT_TRUE(Catalogue::LoadAsync(name)->isDone());
            EXPECT_THAT(log.TakeErrors(), IsEmpty());
        }
    }
}

// The writer never compresses a bundle, but a foreign package may, and a compressed entry cannot be opened in place.
TEST_F(CatalogueTest, ACompressedBundleGivesNoBundleAndSaysWhy) {
    ContainerWriter compressing;
    // Added as an ordinary entry, 300 equal letters get compressed. The stored bytes are then
    // copied under the kind Container, which produces the compressed bundle the writer would not
    // make itself.
    compressing.Add("packed", PackageOf({{"a.txt", std::string(300, 'a')}}));
    const Container compressed = Container::FromBytes(compressing.Finish());
    ContainerEntry packed = compressed.Entry("packed");
    ASSERT_TRUE(packed.compressed);
    packed.kind = EntryKind::Container;
    ContainerWriter package;
    package.Add("before", "the first entry");
    package.AddStored(packed, compressed.ReadStored(packed));
    data.Write("update/foreign.vbz3", SignedWithTestKey(package.Finish()));
    Install();

    const RequestPtr request = Catalogue::LoadAsync("packed");
    EXPECT_TRUE(request->isDone() && !request->asset());
    EXPECT_FALSE(Catalogue::LoadAuto("packed"));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("getRawFileInfo failed, name=packed"), "Asset Error : Commit null packed"));
}

TEST_F(CatalogueTest, OtherUsersOfThePackageLibraryLeaveItsPackagesOpen) {
    content.Add("packages/main/a.txt", "text");
    content.Add("packages/vers-config/update/clicfg.txt", R"({"Pro": {}})");
    Install();
    EXPECT_TRUE(GameAppVers::LoadConfig());
    Vbz3Reader::clear();
    // One package is still open after the clear, and the load of a shows that it is the
    // catalogue's own.
    EXPECT_EQ(PkgFunctions::Get().countOfFileOpened(), 1);
    EXPECT_EQ(Catalogue::LoadText("a"), "text");
}

TEST_F(CatalogueTest, TimingNotesNameTheLastStepOnceSwitchedOn) {
    content.Add("packages/main/a.txt", "text");
    content.Add("packages/main/b.svg", kPicture);
    Install();
    // Loaded before the switch is on, so it leaves no note: the count below is two, not three.
    Catalogue::LoadText("a");
    AssetBundleUri::Current().m_abnote_enable = true;
    Catalogue::LoadText("a");
    Catalogue::Cache("b");
    EXPECT_EQ(log.Count("Large Asset : "), 2);
    EXPECT_EQ(log.Count("ms, LoadPackageRaw, a"), 1);
    EXPECT_EQ(log.Count("ms, LoadPackage.Texture2D, b"), 1);
}

TEST_F(CatalogueTest, ValueRecordsKeepTheirDataUntilUnusedForLongOrSwept) {
    Install();
    const Strong<Texture> used = Texture::Create(Image(1, 1));
    const Strong<Texture> unused = Texture::Create(Image(1, 1));
    used->SetName("first");
    Catalogue::GetValueCache(*used).data = 1;
    Catalogue::GetValueCache(*unused).data = 2;
    used->SetName("second");

    // The used record is touched after 4990 frames and survives the next 320, while the other goes
    // 5310 frames without use and loses its data. Its texture is still held, so disuse alone is
    // the cause.
    RunFrames(4990);
    EXPECT_EQ(Catalogue::GetValueCache(*used).name, "first");
    RunFrames(320);
    EXPECT_TRUE(Catalogue::GetValueCache(*used).data.has_value());
    EXPECT_FALSE(Catalogue::GetValueCache(*unused).data.has_value());
    SweepUnusedAssets();
    // The name is taken when a record is created, so renaming the texture had no effect until the
    // sweep dropped the old record.
    EXPECT_EQ(Catalogue::GetValueCache(*used).name, "second");
}

} // namespace
} // namespace peldram
