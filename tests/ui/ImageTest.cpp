/*
 * Checks how picture components load, show and release their textures, and how the shaders, lines
 * and sprite lists used beside them behave. A screen test registers its assets, calls Open to
 * install them and get a canvas, builds an object from JSON on that canvas and mostly judges it by
 * the pixel in the middle of the screen. The fixture's two pictures are plain colours, so that
 * pixel tells which one is drawn, and black means neither. The line smoother needs no screen, as
 * it works on points alone.
 */
#include "core/Format.h"
#include "platform/engine/graphics/ImageCodec.h"
#include "support/Picture.h"
#include "support/ScreenTest.h"
#include "support/UIStage.h"
#include "ui/images/CurvedLine.h"
#include "ui/images/TPSpriteAtlas.h"
#include "ui/images/VexaFlowTexture.h"
#include "ui/images/VexaHttpTexture.h"
#include "ui/images/VexaLazyTexture.h"
#include "ui/images/VexaShaderMgr.h"

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class UIImageTest : public ScreenTest {
protected:
    UIImageTest() {
        AddAsset("red.svg", R"(<svg width="33" height="17"><rect width="33" height="17" fill="#f00"/></svg>)");
        // The sampling offset test multiplies texture coordinates by this 64 by 32, so its
        // expected corners depend on the size.
        AddAsset("blue.svg", R"(<svg width="64" height="32"><rect width="64" height="32" fill="#00f"/></svg>)");
    }

    // Separate from the constructor so that a test can register more assets before Install runs.
    // Add puts its objects on the canvas made here, so it has to come later.
    void Open() {
        Install();
        canvas = OpenCanvas();
    }

    // An object with these components, in the middle of the screen.
    template <class T>
    T& Add(const std::string& components) {
        // The argument holds JSON members without their outer braces, so one call can give the
        // object several components. T must be one of them, since the pointer to it is
        // dereferenced.
        return *InstantiateJson(R"({"components": {)" + components + "}}", canvas)->GetComponent<T>();
    }

    Color32 Middle() {
        RunFrames();
        return TakePicture().At(360, 640);
    }

    Handle<GameObject> canvas;
};

TEST_F(UIImageTest, ALazyTextureFollowsItsPathAndSurvivesThePool) {
    Open();
    auto& image = Add<VexaLazyTexture>(R"("VexaLazyTexture": {"fileUri": "red"})");
    EXPECT_THAT(Middle(), IsColor(0xff0000));
    image.SetFileUri("blue");
    EXPECT_THAT(Middle(), IsColor(0x0000ff));

    // Setting the path that is already set must not rebuild the draw call, so the refill count
    // stays where it was even after three frames.
    const auto refills = image.DrawCall()->RefillCount();
    image.SetFileUri("blue");
    RunFrames(3);
    EXPECT_EQ(image.DrawCall()->RefillCount(), refills);

    // The texture is destroyed behind the component's back. The image has to notice that and load
    // it again, although its path has not changed.
    image.GetTexture()->DestroyImmediate();
    EXPECT_THAT(Middle(), IsColor(0x0000ff));

    for (const char* nothing : {"", "missing"}) {
        image.SetFileUri(nothing);
        EXPECT_THAT(Middle(), IsColor(0x000000));
    }
    EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("missing")));
}

TEST_F(UIImageTest, AnAsynchronousTextureIsFilledOnceAndNeverMakesTheFrameWait) {
    Open();
    auto& image = Add<VexaLazyTexture>(R"("VexaLazyTexture": {"fileUri": "blue", "async": true})");
    int fills = 0;
    // The callback is attached before any frame has run, so the first fill is counted too.
    image.onPostFill = [&](auto&&...) { ++fills; };
    for (int round = 1; round <= 2; ++round) {
        // In the first round the object is already active. In the second this wakes it after its
        // texture was destroyed, which must start exactly one new load and bring the count to 2.
        image.gameObject().SetActive(true);
        // Still empty right after the start: the caller gets control back before the picture is
        // there.
        EXPECT_FALSE(image.GetTexture());
        ASSERT_TRUE(RunUntil([&] { return image.GetState() == VexaLazyTexture::State::Done; }));
        EXPECT_THAT(Middle(), IsColor(0x0000ff));
        EXPECT_EQ(fills, round);

        image.gameObject().SetActive(false);
        image.GetTexture()->DestroyImmediate();
    }
}

// A load that finds nothing fails silently when it runs in the background, so both say which image asked.
TEST_F(UIImageTest, ATextureThatIsNotThereIsReportedWithTheImageThatAsked) {
    Open();
    for (const bool async : {false, true}) {
        // Each round asks for a name of its own, gone0 and then gone1, so the count of 1 below
        // belongs to that round alone.
        auto& image = Add<VexaLazyTexture>(Format(R"("VexaLazyTexture": {{"fileUri": "gone{0}", "async": {1}}})",
                                                  int(async), async ? "true" : "false"));
        image.gameObject().SetName("Image");
        ASSERT_TRUE(RunUntil([&] { return image.GetState() == VexaLazyTexture::State::Done; }));
        // Further frames give a repeated report the chance to show up; the count must stay at 1.
        RunFrames(2);
        EXPECT_EQ(log.Count(Format("There is no picture \"gone{0}\" among the assets, which", int(async))), 1);
    }
    EXPECT_EQ(log.Count("/Image asks for"), 2);
    log.TakeErrors();
}

TEST_F(UIImageTest, TheSamplingOffsetInsetsATexelAndCountsRowsFromTheTop) {
    Open();
    // The uvRect takes the top quarter of a picture 32 rows high. As v grows upwards, that is rows
    // 24 to 32, and one texel less on each side leaves 25 to 31. Across, 0 to 64 becomes 1 to 63.
    auto& image = Add<VexaLazyTexture>(
        R"("VexaLazyTexture": {"fileUri": "blue", "samplingOffset": true, "uvRect": [0, 0, 1, 0.25]})");
    RunFrames();
    std::vector<Vector2> corners;
    for (const Vector2 uv : image.GetGeometry().uvs)
        corners.push_back(uv * Vector2(64, 32));
    EXPECT_THAT(corners,
                testing::UnorderedElementsAre(Vector2(1, 25), Vector2(1, 31), Vector2(63, 25), Vector2(63, 31)));
}

TEST_F(UIImageTest, ATemplatesReferencesReachALazyTexture) {
    AddAsset("Assets/Artists/Scene/_Material/paint.mat",
             R"({"shader": "Unlit/Transparent Colored", "mainTexture": "blue"})");
    // The image itself names no file. The reference points at its own object and at the material
    // "paint", whose main texture is what must appear.
    AddTemplate("painted", R"({"components": {"VexaLazyTexture": {},
        "PrefabRef": {"objData": [{"obj": ".", "fileUrl": "paint", "type": 9}]}}})");
    Open();
    LoadTemplate("painted")->Instantiate(canvas->transform());
    EXPECT_THAT(Middle(), IsColor(0x0000ff));
}

TEST_F(UIImageTest, APackageMayReplaceAShaderWithOneThatWorks) {
    AddAsset("gl-shader/Vexa/Unlit - Transparent Colored.asset", R"({"type": "Shader", "effect": "Gray"})");
    AddAsset("gl-shader/Vexa/GrayShader.asset", R"({"type": "Shader", "effect": "Unsupported"})");
    Open();
    Add<VexaLazyTexture>(R"("VexaLazyTexture": {"fileUri": "red"})");
    const Color32 shown = Middle();
    // Plain red has no blue, so equal red and blue show that the replacement drew the picture.
    // Black would have them equal too, hence the check that red is above 0.
    EXPECT_TRUE(shown.r > 0 && shown.r == shown.b);

    for (const char* name : {"Unlit/GrayShader", "Unlit/Text", "Hidden/Unlit/Text 4", "gl-shader/Vexa/GrayShader"})
        EXPECT_EQ(VexaShaderMgr::Load(name), Shader::Find(name)) << name;
    // With the second argument set, the replacement comes back even though it is unsupported; the
    // loads above fall back to the shader that Find knows.
    EXPECT_FALSE(VexaShaderMgr::Load("gl-shader/Vexa/GrayShader", true)->IsSupported());
}

TEST_F(UIImageTest, TheFlowLightSweepsPausesAndEndsWithItsComponent) {
    Open();
    auto& flow = Add<VexaFlowTexture>(
        R"("VexaLazyTexture": {"fileUri": "png/STAR", "size": [400, 400], "color": "#ff8800"}, "VexaFlowTexture": {})");
    const Handle<VexaLazyTexture> image = flow.gameObject().GetComponent<VexaLazyTexture>();
    const auto isLit = [&] { return image->DrawCall()->GetMaterial()->GetFloat("_IsOpenFlowLight") > 0; };
    // Counts the frames for which the light stays in the given state. The limit of 600 ends the
    // loop if the state never changes, and the expected counts then fail.
    const auto framesWhile = [&](bool lit) {
        int frames = 0;
        for (; isLit() == lit && frames < 600; ++frames)
            RunFrames();
        return frames;
    };
    RunFrames();
    // One sweep is lit for 62 frames, and the pause after it lasts about 180. The colour taken in
    // between is the picture without any light.
    EXPECT_EQ(framesWhile(true), 62);
    const Color32 plain = TakePicture().At(360, 640);
    EXPECT_NEAR(framesWhile(false), 180, 1);

    // Hiding it in a pause does not cancel the next sweep.
    framesWhile(true);
    image->gameObject().SetActive(false);
    RunSeconds(4);
    image->gameObject().SetActive(true);
    // 31 frames is half of the 62 that a sweep lasts, so the light is then near the middle. The
    // tint #ff8800 has no blue, which makes blue the channel where the light stands out.
    RunFrames(31);
    EXPECT_GT(TakePicture("flow-light").At(360, 640).b, plain.b + 60);

    flow.DestroyImmediate();
    EXPECT_THAT(Middle(), IsColor(plain));
}

TEST_F(UIImageTest, AFileTextureShowsWhatItCanReadAndIsOtherwiseBlank) {
    using enum VexaHttpTexture::State;
    Open();
    const std::string green = data / "green.png";
    ImageCodec::Current().Save(Image(33, 17, Rgb(0x00ff00)), green);
    const std::string junk = data.Write("junk.png", "junk");

    auto& image = Add<VexaHttpTexture>(R"("VexaHttpTexture": {"httpUri": ")" + green + "\"}");
    EXPECT_THAT(Middle(), IsColor(0x00ff00));
    // An address and a file that does not exist stay in Async, while an empty path and an
    // unreadable file count as Done. All four must leave the screen blank.
    const std::pair<std::string, VexaHttpTexture::State> blanks[] = {
        {"", Done}, {"HTTP://localhost/a.png", Async}, {green + ".gone", Async}, {junk, Done}};
    for (const auto& [uri, state] : blanks) {
        image.SetHttpUri(uri);
        EXPECT_THAT(Middle(), IsColor(0x000000)) << uri;
        EXPECT_EQ(image.GetState(), state) << uri;
        // Going back to the green file after each case shows that the image recovers, and makes
        // the next case start from a visible picture.
        image.SetHttpUri(green);
        EXPECT_THAT(Middle(), IsColor(0x00ff00)) << uri;
    }

    auto& gone = Add<VexaHttpTexture>(R"("VexaHttpTexture": {})");
    auto& hidden = Add<VexaHttpTexture>(R"("VexaHttpTexture": {"enabled": false})");
    gone.SetHttpUri(green);
    hidden.SetHttpUri(green);
    // Destroyed straight after it was given a file, so whatever is left of that load must cope
    // with its component being gone.
    gone.DestroyImmediate();
    SetGlobal("image", image);
    SetGlobal("path", green);
    // The image already shows this file, so the path is emptied first. With true as the second
    // argument the 33 by 17 picture then measures 34 by 18, each side going up to the next even
    // number.
    Run("image:SetHttpTexture('') image:SetHttpTexture(path, true)");
    EXPECT_EQ(image.Dimensions(), glm::ivec2(34, 18));
    // A disabled component still takes its file.
    EXPECT_TRUE(hidden.GetTexture());
}

TEST_F(UIImageTest, AFileTexturesPictureGoesWithItOrWithItsNextFile) {
    Open();
    const std::string green = data / "green.png";
    const std::string blue = data / "blue.png";
    ImageCodec::Current().Save(Image(33, 17, Rgb(0x00ff00)), green);
    ImageCodec::Current().Save(Image(33, 17, Rgb(0x0000ff)), blue);
    auto& image = Add<VexaHttpTexture>(R"("VexaHttpTexture": {"httpUri": ")" + green + "\"}");
    RunFrames();
    // A handle turns false once its object is destroyed, so it shows whether the component
    // released the picture it had loaded.
    const Handle<Texture> first = image.GetTexture();
    ASSERT_TRUE(first);
    image.SetHttpUri(blue);
    EXPECT_THAT(Middle(), IsColor(0x0000ff));
    EXPECT_FALSE(first);
    const Handle<Texture> second = image.GetTexture();
    ASSERT_TRUE(second);
    image.gameObject().Destroy();
    // Destroy, unlike DestroyImmediate, takes effect later, so frames have to pass before the
    // handle is checked.
    RunFrames();
    EXPECT_FALSE(second);
}

TEST(LineSmootherTest, KeepsThePointsAndFillsLongGaps) {
    const auto smooth = [](std::vector<Vector3> points, float size) { return LineSmoother::SmoothLine(points, size); };
    EXPECT_THAT(smooth({}, 16), IsEmpty());
    // A gap is cut into as many parts as the size fits into it whole. 31 / 16 gives one part and
    // no new point, while 50 / 16 gives three, with the first new point at 50 / 3. A size of 0
    // adds nothing.
    EXPECT_EQ(smooth({{0, 0, 0}, {31, 0, 0}}, 16).size(), 2u);
    EXPECT_EQ(smooth({{0, 0, 0}, {50, 0, 0}}, 0).size(), 2u);
    EXPECT_NEAR(smooth({{0, 0, 0}, {50, 0, 0}}, 16).at(1).x, 50.f / 3, 1e-4);

    // Round a corner it swings outside the straight way.
    const std::vector<Vector3> bend = smooth({{0, 0, 0}, {32, 0, 0}, {32, 32, 0}}, 16);
    EXPECT_THAT(bend,
                ElementsAre(Vector3(0), Vector3(18, -2, 0), Vector3(32, 0, 0), Vector3(34, 14, 0), Vector3(32, 32, 0)));
}

TEST_F(UIImageTest, ACurvedLineFlashesAndGoes) {
    Open();
    auto& line = Add<CurvedLine>(R"("LineRenderer": {}, "CurvedLine": {})");
    LineRenderer& renderer = *line.gameObject().GetComponent<LineRenderer>();
    const Vector3 points[] = {{-100, 0, 9}, {100, 0, 9}};
    line.SetPointsToLine(points);
    EXPECT_THAT(Middle(), IsColor(0xffffff));
    line.WrongLine();
    RunSeconds(0.3f);
    EXPECT_THAT(renderer.endColor.ToBytes(), IsColor(0xe82929));
    // 0.65 seconds after the call the flash is over, and the line has been cleared with it.
    RunSeconds(0.35f);
    EXPECT_THAT(renderer.positions, IsEmpty());

    // The flash that a new line cuts short does not take that line with it.
    line.RightLine();
    line.SetPointsToLine(points);
    RunSeconds(1);
    EXPECT_THAT(Middle(), IsColor(0xffffff));

    line.ExtraLine();
    line.gameObject().Destroy();
    // Nothing is compared here: the time passes so that a flash still pending on the destroyed
    // line would run into trouble.
    RunSeconds(1);
}

TEST_F(UIImageTest, ASpriteListIsSearchedByNamePrefixAndKeywords) {
    auto& atlas = Add<TPSpriteAtlas>(R"("TPSpriteAtlas": {"spriteList": [
        {"name": "star Red"}, {"name": "Star"}, null, {"name": "red big star"}, {"name": "moon"}]})");
    // Keywords match in any order and ignore case and extra spaces, but all of them must occur. A
    // whole name comes first: "star" returns only "Star", though two other names contain the word.
    // The null entry is skipped.
    EXPECT_THAT(atlas.GetListOfSprites("STAR  red"), ElementsAre("star Red", "red big star"));
    EXPECT_THAT(atlas.GetListOfSprites("star"), ElementsAre("Star"));
    EXPECT_EQ(atlas.GetRandomSprite("mo"), "moon");
    EXPECT_EQ(atlas.GetRandomSprite("sun"), std::nullopt);

    const Handle<Sprite> moon = atlas.GetSprite("moon");
    atlas.SortAlphabetically();
    EXPECT_THAT(atlas.GetListOfSprites(), ElementsAre("moon", "red big star", "Star", "star Red"));
    // Sorting moves the entries, and looking up a name must still lead to the same sprite. The
    // order ignores case.
    EXPECT_EQ(atlas.GetSprite("moon"), moon);
    atlas.SetSpriteList({moon});
    EXPECT_EQ(atlas.GetSprite("moon")->Name(), "moon");
    EXPECT_FALSE(atlas.GetSprite("Star"));
}

} // namespace
} // namespace peldram
