/*
 * Packs small source files into an archive, starts the engine on it and checks what comes out
 * through bundles, resources, packages and prefab templates. Content has to be added before
 * Install, which packs the folder, starts the engine and registers the Link component that prefabs
 * name. Many tests then damage, cut or swap bytes and expect a refusal with a telling message. The
 * template tests share the fixture but can also hand their text straight to the reader, with no
 * archive at all.
 */
#include "app/CommandLine.h"
#include "assets/AssetBundleManager.h"
#include "assets/packages/PkgFunctions.h"
#include "core/Files.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/models/Animator.h"
#include "platform/engine/models/Renderer.h"
#include "platform/engine/objects/Fields.h"
#include "platform/engine/objects/ObjectTable.h"
#include "platform/engine/scene/Scene.h"
#include "platform/package/Resources.h"
#include "platform/package/TextureRecord.h"
#include "support/HostTest.h"
#include "support/Tampering.h"
#include "support/TestContent.h"

namespace peldram {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kRedOverBlue = R"(<svg width="2" height="2" data-wrap="repeat">
    <rect width="2" height="1" fill="#f00"/><rect y="1" width="2" height="1" fill="#00f"/></svg>)";

// One field for each way a prefab may refer to something: an object, a component by its base
// class, and anything at all.
struct Link : Component {
    PELDRAM_TYPE

    Handle<GameObject> object;
    Handle<Renderer> renderer;
    Strong<Object> anything;
};

// The names given here are the keys that prefab text uses under "Link".
const Type& Link::StaticType() {
    static const Type type = Describe<Link, Component>("Link")
                                 .With("object", &Link::object)
                                 .With("renderer", &Link::renderer)
                                 .With("anything", &Link::anything)
                                 .Build();
    return type;
}

class BundleTest : public HostTest {
protected:
    // Packing reads what was added so far, so later additions do not show until the next call.
    // Link is registered before any prefab is loaded by name.
    void Install() {
        options.appFolder = content.Pack();
        Start();
        TypeRegistry::Add<Link>();
    }

    std::string Archive() const { return options.appFolder + "/base.apk"; }

    TestContent content;
};

TEST_F(BundleTest, LoadsEachKindOfSourceByAnyOfItsNames) {
    content.Add("bundles/ui/art/Flag.svg", kRedOverBlue);
    content.Add("bundles/ui/art/Paint.mat", R"({"shader": "Unlit/Text", "mainTexture": "art/Flag"})");
    content.Add("bundles/ui/beep.sound", R"({"voices": [{"notes": "A4:0.4", "release": 0.1}]})");
    content.Add("bundles/ui/script.lua", "\xEF\xBB\xBFreturn 1");
    Install();
    // The part after the exclamation mark is a path inside the archive: the folder bundles/ui has
    // become assets/ui.bytes there.
    const auto bundle = AssetBundle::LoadFromFile(Archive() + "!assets/ui.bytes");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAllAssetNames().front(), "assets/data/art/Flag.svg");

    // A bare file name, a full path in other letter case and, further down, a name without its
    // extension all find their asset.
    const auto material = bundle->LoadAsset("paint.mat").As<Material>();
    const auto texture = bundle->LoadAsset("assets/data/art/flag.svg").As<Texture>();
    // The material's own reference and the separate load give the same texture object, not two
    // copies.
    EXPECT_EQ(material->MainTexture(), texture);
    EXPECT_EQ(Handle<Shader>(material->shader), Shader::Find("Unlit/Text"));
    // Row 0 is the bottom one: the picture has red above blue, and blue is read here.
    EXPECT_EQ(texture->GetImage().At(0, 0), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(texture->wrapMode, WrapMode::Repeat);
    EXPECT_EQ(texture->filterMode, FilterMode::Bilinear);
    // The note lasts 0.4 seconds and its release 0.1.
    EXPECT_FLOAT_EQ(bundle->LoadAsset("beep").As<AudioClip>()->Length(), 0.5f);
    // The three bytes of the UTF-8 byte order mark at the start of the file are not part of the
    // text.
    EXPECT_EQ(bundle->LoadAsset("script").As<TextAsset>()->text(), "return 1");
    // A folder is no asset, even though assets lie in it.
    EXPECT_FALSE(bundle->LoadAsset("art"));
    EXPECT_FALSE(bundle->mainAsset());

    // Unloading with `true` takes the assets already handed out along with the bundle.
    bundle->Unload(true);
    EXPECT_FALSE(texture);
    EXPECT_FALSE(bundle->LoadAsset("script"));
}

TEST_F(BundleTest, ResourcesAreSharedUntilSweptAndRequestsHoldThem) {
    content.Add("resources/text/a.txt", "a");
    content.Add("resources/text/a.b.txt", "dotted");
    content.Add("resources/texts.txt", "other");
    Install();
    // The folder matches in any letter case, and texts.txt is not taken for part of it. The order
    // is that of the names with their extensions: in "a.b.txt" and "a.txt" the b comes before the
    // t.
    EXPECT_THAT(Resources::List("TEXT"), ElementsAre("text/a.b", "text/a"));
    EXPECT_FALSE(Resources::Load("a"));

    auto request = Resources::LoadAsync("Text/A");
    // Even a small asset is not ready at once; the request completes when a frame runs.
    EXPECT_FALSE(request->isDone());
    RunFrames();
    ASSERT_TRUE(request->isDone());
    const Handle<Object> asset = request->asset();
    // `asset` is a plain handle and holds nothing. The request alone carries the asset through
    // this sweep.
    Scene::ReleaseUnusedAssets();
    RunFrames();
    EXPECT_EQ(Resources::Load("text/a"), asset);

    request.reset();
    Scene::ReleaseUnusedAssets();
    RunFrames();
    EXPECT_FALSE(asset);
    // Swept is not lost: the next load reads it from the archive again.
    EXPECT_EQ(Resources::Load("text/a").As<TextAsset>()->bytes(), "a");
}

TEST_F(BundleTest, LargeFileIsReadOnlyWhenAskedFor) {
    content.Add("resources/font.systemfont", "truetype/wqy/wqy-microhei.ttc");
    std::string archive = ReadFile(content.Pack() + "/base.apk");
    // Flips one bit in the middle of the archive, which falls within the bytes of the font, by far
    // the largest content.
    archive[archive.size() / 2] ^= 1;
    options.appFolder = ParentDirectory(data.Write("app/base.apk", archive));
    Start();

    const auto font = Resources::Load("font/file").As<TextAsset>();
    // No error so far, although the font is damaged: loading the asset has not read its bytes.
    EXPECT_THAT(log.TakeErrors(), ElementsAre());
    EXPECT_EQ(font->bytes(), "");
    AssetBundleManager::Init();
    // Both calls come back empty, so both are evaluated. Together with bytes() above that makes
    // three attempts on the damaged file, yet the log gets a single line.
    EXPECT_FALSE(AssetBundleManager::LoadBytes("font/file") || AssetBundleManager::Load<RawAsset>("font/file"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("damaged")));
}

TEST_F(BundleTest, DownloadedBundleOpensOnlyUnderASignature) {
    content.Add("bundles/ui/a.txt", "a");
    std::string bundle = content.Signed("ui.bytes");
    EXPECT_TRUE(AssetBundle::LoadFromFile(data.Write("signed.bytes", bundle)));
    // The signed bytes are intact but begin one byte into the file, and that is refused as well.
    EXPECT_FALSE(AssetBundle::LoadFromFile(data.Write("shifted.bytes", "x" + bundle), 1));
    // Clears the 64 bytes from 48 to 111; the size stays as it was, and the bundle now counts as
    // unsigned.
    bundle.replace(48, 64, 64, '\0');
    EXPECT_FALSE(AssetBundle::LoadFromFile(data.Write("unsigned.bytes", bundle)));
    // One line for two refusals: the shifted bundle was turned down for another reason.
    EXPECT_EQ(log.Count("not signed"), 1);
}

TEST_F(BundleTest, BundleInADownloadedPackageCannotBeSwapped) {
    // Doubled braces stand for single ones in the format text, so the file reads {"name": "good"}.
    const auto packageWith = [this](std::string_view name) {
        content.Add("packages/main/a.prefab", Format(R"({{"name": "{0}"}})", name));
        return content.Signed("main.vbz3");
    };
    const std::string good = packageWith("good");
    const std::string path = data.Write("update/main.vbz3", good);
    std::int32_t offset = 0;
    void* const package = PkgFunctions::Get().openPkg(path.c_str(), &offset);
    const auto open = [&] { return AssetBundle::LoadFromFile(path, PkgFunctions::Get().getRawFileInfo(package, 0)); };
    // Opened while the file is still genuine, to be compared after the swap.
    const auto openedBefore = open();

    const std::size_t headSize = ContainerIndex::HeadSize(good);
    // Keeps the genuine head and puts the body of the other package behind it. The file is
    // overwritten in place, so whoever has it open sees the new bytes too.
    OverwriteInPlace(path, good.substr(0, headSize) + packageWith("evil").substr(headSize));
    // The bundle opened earlier must not pick up the swapped bytes, even though its asset is first
    // asked for now.
    EXPECT_EQ(openedBefore->mainAsset()->Name(), "good");
    // Opening anew checks the body against a head that does not describe it.
    EXPECT_FALSE(open());
}

TEST_F(BundleTest, TextureRecordMustMatchItsDimensions) {
    const std::string good = EncodeTextureRecord(Image(3, 2));
    EXPECT_EQ(DecodeTextureRecord(good)->Width(), 3);
    // Replaces as many bytes as it is given, so the length stays right and the record has to be
    // refused for its values.
    const auto with = [&good](std::size_t at, std::string_view bytes) {
        return std::string(good).replace(at, bytes.size(), bytes);
    };
    // The zero byte is passed with its length, as a view made from the plain literal would be
    // empty and change nothing.
    for (const std::string& bad : {good.substr(0, 7), good.substr(0, good.size() - 1), with(0, "\xFF\xFF\xFF\xFF"),
                                   with(0, {"\0", 1}), with(4, "\x63"), with(6, "\x09")})
        EXPECT_THROW(DecodeTextureRecord(bad), std::exception);
}

TEST_F(BundleTest, StartUpExplainsABadArchiveOrSetting) {
    content.Add("build-settings.conf", "option_server = packed\napp_version = 9");
    // The same setting is in the packed file with 9; the value from the options wins.
    options.settings["app_version"] = "10";
    Install();
    EXPECT_EQ(BuildSettings::Text("option_server"), "packed");
    EXPECT_EQ(BuildSettings::Text("app_version"), "10");

    const auto start = [this] { Start(); };
    // A name that is not known stops the start, so a slip in typing cannot pass unnoticed.
    options.settings["app_versoin"] = "1";
    EXPECT_THAT(start, ThrowsMessage<UsageError>(HasSubstr("app_versoin")));

    // Read before appFolder changes, since Archive() follows that option.
    const std::string archive = ReadFile(Archive());
    options.appFolder = data / "app";
    // The misspelt setting is still in the options here, so this message also shows that the
    // archive is opened before the settings are checked.
    EXPECT_THAT(start, ThrowsMessage<std::exception>(AllOf(HasSubstr(Archive()), HasSubstr("No such file"))));
    // With a single byte missing the archive is refused on its size, before anything in it is
    // asked for.
    data.Write("app/base.apk", archive.substr(0, archive.size() - 1));
    EXPECT_THAT(start, ThrowsMessage<std::exception>(AllOf(HasSubstr(Archive()), HasSubstr("bytes in place of"))));
}

using TemplateTest = BundleTest;

TEST_F(TemplateTest, ReferencesLeadToTheCopiesAndToSharedAssets) {
    content.Add("resources/Paint.mat", "{}");
    // Paths start at the object that holds the component: ".." is the door and "../Panel" the
    // sibling, with a component's name after a colon. "@" leads to a resource instead, and "#2"
    // allows a second component of the same type.
    content.Add("resources/ui/Door.prefab", R"({
        "layer": 5, // Children inherit it.
        "children": [
            {"name": "Knob", "position": [1, 2], "components": {
                "Link": {"object": "..", "renderer": "../Panel", "anything": "../Panel:MeshRenderer"},
                "Link#2": {"anything": "@Paint", "enabled": false}}},
            {"name": "Panel", "active": false, "components": {"MeshRenderer": {"sharedMaterials": ["Paint"]}}}
        ]})");
    Install();
    const auto door = Resources::Load("ui/Door").As<GameObject>()->Instantiate();
    const auto links = door->GetComponentsInChildren<Link>();
    // The panel is inactive, so the search finds its renderer only with `true`.
    const auto renderer = door->GetComponentInChildren<Renderer>(true);

    // The prefab gives no name, so the object takes that of its file.
    EXPECT_EQ(door->Name(), "Door");
    ASSERT_EQ(links.size(), 2u);
    // Two numbers were given for the position; z stays 0.
    EXPECT_EQ(links[0]->transform().LocalPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(links[0]->gameObject().Layer(), 5);
    EXPECT_EQ(links[0]->object, door);
    EXPECT_EQ(links[0]->renderer, renderer);
    EXPECT_EQ(links[0]->anything.As<Renderer>(), renderer);
    EXPECT_FALSE(links[1]->IsEnabled());
    EXPECT_FALSE(renderer->gameObject().IsActiveSelf());

    const auto shared = links[1]->anything.As<Material>();
    // "@Paint" in the link and "Paint" in the material list lead to one shared asset.
    EXPECT_EQ(renderer->SharedMaterial(), shared);
    // Asking for Materials() gives the renderer a copy of its own, and asking again gives that
    // same copy.
    const Handle<Material> own = renderer->Materials().front();
    EXPECT_NE(own, shared);
    EXPECT_EQ(renderer->Materials().front(), own);
}

TEST_F(TemplateTest, FaultNamesTheFileAndThePlaceAndLeavesNothingBehind) {
    TypeRegistry::Add<Link>();
    // Each text becomes the one child of a root called "x" after the file. The expected message
    // names the place as object path, then field path, so "x/A: position[1]" is the second number
    // of child A.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": "A", "components": {"Lnik": {}}})", R"(x/A: components.Lnik: unknown component "Lnik")"},
        {R"({"name": "A", "components": {"Mesh": {}}})", "unknown component"},
        {R"({"name": "A", "components": {"Link": {"objcet": "."}}})", "x/A: components.Link.objcet: unknown field"},
        {R"({"name": "A", "position": [1, "2"]})", "x/A: position[1]: expected a number"},
        {R"({"name": "A", "layer": 32})", "x/A: layer: a layer is from 0 to 31"},
        {R"({"name": "A", "components": {"Link": {"object": "../.."}}})", R"(no object at "../..")"},
        {R"({"name": "A", "components": {"Link": {"renderer": "."}}})", R"(no Renderer at ".")"},
        {R"({"name": "A", "components": {"Link": {"anything": {"type": "Mesh", "x": 1}}}})", "anything.x: unknown"},
        {R"({"name": "A", "components": {"Link": {"object": {"type": "Mesh"}}}})", "expected a GameObject"},
        {R"({"name": "A", "name": "B"})", R"("name" is given twice)"},
        {"{}", R"(x: children[0]: a child needs a "name")"},
        {"{", "line 1"},
        {std::string(5000, '['), "nested too deeply"},
    };
    const std::size_t live = ObjectTable::Current().LiveCount();
    for (const auto& [child, error] : cases) {
        const std::string text = R"({"children": [)" + child + "]}";
        const auto read = [&] { ReadTemplate({"ui/x.prefab", text}); };
        EXPECT_THAT(read, ThrowsMessage<std::exception>(AllOf(HasSubstr("ui/x.prefab: "), HasSubstr(error))));
        // The failure may come when some objects exist already; an unchanged count shows that they
        // were taken down again.
        EXPECT_EQ(ObjectTable::Current().LiveCount(), live);
    }
}

TEST_F(TemplateTest, BackEdgeOfACycleCountsAsMissing) {
    content.Add("resources/A.prefab", R"({"components": {"Link": {"object": "@B"}}})");
    // Names A in lower case. A is still being read when B is loaded on its behalf, so the
    // reference cannot be filled in.
    content.Add("resources/B.prefab", R"({"components": {"Link": {"object": "@a"}}})");
    Install();
    const auto b = Resources::Load("A").As<GameObject>()->GetComponent<Link>()->object;
    // The link from A to B holds, and just the one that closes the circle is empty. The loss is
    // logged and both prefabs load.
    EXPECT_FALSE(b->GetComponent<Link>()->object);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(R"(B.prefab: B: components.Link.object: there is no GameObject named "a")"));
}

TEST_F(TemplateTest, AnimatorKnowsTheStateItWasPutIn) {
    const auto animator = ReadTemplate({"x.prefab", R"({"components": {"Animator": {"controller": {"states": [
        {"name": "Idle", "clip": {"length": 2}}, {"name": "Jump", "clip": {"length": 0.5}}]}}}})"})
                              ->GetComponent<Animator>();
    animator->Play("Jump");
    // There is no such state, so the animator stays in "Jump" with its length of 0.5.
    animator->Play("Fly");
    EXPECT_EQ(animator->CurrentStateLength(), 0.5f);
    // Rebinding goes back to the first state in the list, whose clip lasts 2.
    animator->Rebind();
    EXPECT_EQ(animator->CurrentStateLength(), 2);
}

} // namespace
} // namespace peldram
