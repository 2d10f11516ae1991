/*
 * Builds small scenes of quads, has a camera draw them and checks single pixels, or the bounds or
 * number of pixels of one colour. One world unit is one pixel on a screen of 100 by 100, so
 * expected figures can be worked out from the quads' areas. Quads pile up within a test: with
 * equal queues a later one covers the earlier, which is how several tests start a new case without
 * clearing the scene.
 */
#include "Stage.h"
#include "support/HostTest.h"

#include <glm/ext/matrix_transform.hpp>

namespace peldram {
namespace {

using testing::Not;

constexpr Color32 kRed = Rgb(0xff0000), kGreen = Rgb(0x00ff00), kBlue = Rgb(0x0000ff), kWhite = Rgb(0xffffff);
constexpr Rect kScreen{0, 0, 100, 100};

MATCHER_P(IsNear, expected, "") {
    // A NaN in either vector makes the comparison false, so it fails the match.
    return glm::distance(arg, expected) < 1e-3f;
}

class RenderingTest : public HostTest {
protected:
    RenderingTest() {
        // The size must be set first, because AddCamera works out its position and view from the
        // screen.
        Screen::Resize(100, 100);
        camera = AddCamera();
    }

    Handle<Camera> camera;
};

TEST_F(RenderingTest, OrdersByCameraDepthThenQueueThenCollection) {
    // Red is collected first but has the highest queue, so it ends above white and green. Those
    // two share a queue, and green, collected later, covers white up to x = 50.
    AddQuad({0, 0, 30, 100}, kRed).material->renderQueue = 3001;
    AddQuad({0, 0, 60, 100}, kWhite);
    AddQuad({0, 0, 50, 100}, kGreen);
    Quad& overlay = AddQuad({0, 0, 10, 100}, kBlue);
    // The lowest queue would put blue at the bottom if queues counted across cameras. It still
    // wins at x = 5, because the second camera draws after the first.
    overlay.material->renderQueue = 0;
    overlay.gameObject().SetLayer(31);
    camera->cullingMask = 1;
    Camera& second = AddCamera();
    second.cullingMask = ~1;

    const Image picture = TakePicture();
    for (const auto& [x, color] : {std::pair(5, kBlue), {20, kRed}, {40, kGreen}, {55, kWhite}, {80, Rgb(0)}})
        EXPECT_THAT(picture.At(x, 50), IsColor(color)) << x;

    // With a lower depth the second camera draws first, so red now covers blue.
    second.depth = -1;
    EXPECT_THAT(TakePicture().At(5, 50), IsColor(kRed));
    EXPECT_EQ(Camera::FindForLayer(31).Get(), &second);
    // A disabled camera neither draws nor is found. The second one is still enabled, but its mask
    // leaves out layer 0.
    camera->SetEnabled(false);
    EXPECT_THAT(TakePicture().At(20, 50), IsColor(0));
    EXPECT_FALSE(Camera::FindForLayer(0));
}

TEST_F(RenderingTest, TheClipPlanesCutWhatIsDrawn) {
    Quad& quad = AddQuad(kScreen);
    for (const auto& [z, width] : {std::pair(9.9f, 100), {10.1f, 0}, {-9.9f, 100}, {-10.1f, 0}}) {
        quad.transform().SetPosition({0, 0, z});
        EXPECT_EQ(BoundsOf(TakePicture(), IsColor(kWhite)).width, width) << z;
    }
    quad.transform().ResetLocal();
    // Corners 2 and 3 are the right-hand ones, so z rises from 0 at x = 0 to 40 at x = 100. It
    // passes the far plane at 10 when x = 25, and the quad must be cut there, not dropped whole.
    quad.corners[2].z = quad.corners[3].z = 40;
    EXPECT_EQ(BoundsOf(TakePicture(), IsColor(kWhite)), (Rect{0, 0, 25, 100}));
}

TEST_F(RenderingTest, MapsBetweenWorldAndScreen) {
    Screen::Resize(100, 200);
    camera->orthographicSize = 2;
    camera->transform().SetPosition({1, 1, -3});
    camera->transform().SetLocalEulerAngles({0, 0, 90});
    // The scale must have no effect: a camera's view depends on its position and rotation only.
    camera->transform().SetLocalScale(Vector3(0.01f));

    // Half the height is 2 units for 100 pixels, so a unit is 50 pixels. Turned by 90 degrees, the
    // camera's right is world +y and its up is world -x. The point is 0.5 to the right and 1 up
    // from the camera, giving 50 + 25 and 100 + 50, at depth 3.
    EXPECT_THAT(camera->WorldToScreenPoint({0, 1.5f, 0}), IsNear(Vector3(75, 150, 3)));
    EXPECT_THAT(camera->ScreenToWorldPoint({75, 150, 3}), IsNear(Vector3(0, 1.5f, 0)));
    const Ray ray = camera->ScreenPointToRay({75, 150});
    EXPECT_THAT(ray.GetPoint(Plane().Raycast(ray).value()), IsNear(Vector3(0, 1.5f, 0)));
    // The ray starts on the near plane, at z = -3 - 10 = -13, so a plane at -14 lies behind its
    // start. The plane after it is parallel to the ray and has no meeting point either.
    EXPECT_FALSE((Plane{.point = {0, 0, -14}}.Raycast(ray))) << "before the near plane";
    EXPECT_FALSE((Plane{.normal = {1, 0, 0}}.Raycast(ray)));
}

TEST_F(RenderingTest, TranslucentNeighboursLeaveNoSeam) {
    for (const float angle : {0.f, 45.f, 17.3f}) {
        const Handle<GameObject> grid = GameObject::Create("Grid");
        // The edges and diagonals run through pixel centres, where it matters most who paints them.
        for (float y = -199.5f; y < 200; y += 23) {
            for (float x = -199.5f; x < 200; x += 23)
                AddQuad({x, y, 23, 23}, {255, 255, 255, 128}).transform().SetParent(grid->transform());
        }
        // The half turn about y shows the grid from behind, which must not make it vanish. The
        // grid reaches at least 199.5 from the origin on each side, so it fills the screen at any
        // angle.
        grid->transform().SetLocalEulerAngles({0, angle == 45 ? 180 : 0, angle});
        // Half-transparent white over black is 0x80. A pixel painted by two neighbours would be
        // about 0xc0, and one painted by neither would be 0.
        EXPECT_EQ(CountPixels(TakePicture(), Not(IsColor(0x808080))), 0) << angle;
        // Must go before the next round, or two grids would lie over each other.
        grid->DestroyImmediate();
    }
}

TEST_F(RenderingTest, ScalesSmoothlyWithoutDarkFringes) {
    AddQuad(kScreen);
    Quad& quad = AddQuad(kScreen).Showing(Strip({kRed, {0, 0, 0, 0}}));
    // The pixel's centre is at 50.5, so it mixes 49% red with 51% of the clear texel. Weighted by
    // alpha, red stays 255 and the white behind adds 130 to green and blue. Mixing colour and
    // alpha apart would darken red to about 191.
    EXPECT_THAT(TakePicture().At(50, 50), IsColor(0xff8282));
    quad.material->MainTexture()->filterMode = FilterMode::Point;
    EXPECT_EQ(BoundsOf(TakePicture(), IsColor(kRed)), (Rect{0, 0, 50, 100}));
    quad.material->MainTexture()->wrapMode = WrapMode::Repeat;
    for (Vector2& uv : quad.uvs)
        uv.x -= 1.25f;
    // u now runs from -1.25 to -0.25. The red half of the repeated strip starts at u = -1, which
    // is x = 25.
    EXPECT_EQ(BoundsOf(TakePicture(), IsColor(kRed)), (Rect{25, 0, 50, 100}));

    AddQuad(kScreen).Showing(Checkers(512), true);
    EXPECT_EQ(CountPixels(TakePicture(), Not(IsColor(0x808080))), 0) << "moire";
}

TEST_F(RenderingTest, TexturesAreDrawnPixelForPixelAndCanBeUpdated) {
    const Handle<Texture> texture = AddQuad({10, 20, 16, 16}).Showing(Checkers(16), true).material->MainTexture();
    EXPECT_EQ(TakePicture().Crop(10, 20, 16, 16), Checkers(16));
    // Only the part inside the texture is written: columns 14 and 15 and rows 0 to 2 of the 4 by 4
    // patch.
    texture->SetPixels(14, -1, Image(4, 4, kRed));
    EXPECT_EQ(BoundsOf(TakePicture(), IsColor(kRed)), (Rect{24, 20, 2, 3}));
}

// In the first case texel times vertex colour is (128, 128, 0) at half alpha, and over blue that
// is 0x40407f. The premultiplied one adds (64, 32, 0) as it is and keeps 191 of the blue. Text
// takes only alpha from the texture, and the last effect paints nothing.
TEST_F(RenderingTest, ShowsEachEffect) {
    const struct {
        const char* shader;
        Color32 texel, vertex;
        std::uint32_t overBlue;
    } cases[] = {
        {"Unlit/Transparent Colored", {255, 128, 0, 128}, Rgb(0x80ffff), 0x40407f},
        {"Unlit/Premultiplied Colored", {128, 64, 0, 128}, {128, 128, 128, 128}, 0x4020bf},
        {"Unlit/Text", {0, 0, 0, 128}, kGreen, 0x00807f},
        {"Unlit/GrayShader", kRed, kWhite, 0x4c4c4c},
        {"Unlit/EffectFlowLight", kRed, kWhite, 0xff0000},
        {"Hidden/Unlit/Text 5", kRed, kWhite, 0x0000ff},
    };
    for (const auto& c : cases) {
        AddQuad(kScreen, kBlue);
        AddQuad(kScreen, c.vertex, c.shader).Showing(Strip({c.texel}));
        EXPECT_THAT(TakePicture().At(50, 50), IsColor(c.overBlue)) << c.shader;
    }
}

TEST_F(RenderingTest, TheFlowLightCrossesOnlyWhatIsOpaque) {
    Material& material = *AddQuad(kScreen, kWhite, "Unlit/EffectFlowLight").Showing(Strip({kRed, {}})).material;
    material.MainTexture()->filterMode = FilterMode::Point;
    material.SetTexture("_FlowLightTex", Texture::Create(Strip({kGreen})));
    material.SetFloat("_IsOpenFlowLight", 1);
    // The figures fit a band 100 pixels wide whose front edge is at 400 times the offset: at 0.05
    // it has reached x = 20, at 0.35 it covers 40 to 140. Green light on red gives yellow, and
    // only the opaque left half is lit.
    const std::pair<float, Rect> sweep[] = {
        {0, {}}, {0.05f, {0, 0, 20, 100}}, {0.25f, {0, 0, 50, 100}}, {0.35f, {40, 0, 10, 100}}, {0.5f, {}}};
    for (const auto& [offset, lit] : sweep) {
        material.SetFloat("_FlowLightOffset", offset);
        const Image picture = TakePicture();
        EXPECT_EQ(BoundsOf(picture, IsColor(0xffff00)), lit) << offset;
        EXPECT_THAT(picture.At(75, 50), IsColor(0));
    }
    material.SetFloat("_FlowLightOffset", 0.25f);
    material.SetFloat("_IsOpenFlowLight", 0);
    EXPECT_THAT(TakePicture().At(25, 50), IsColor(kRed));
}

TEST_F(RenderingTest, ClipsToNestedSoftAndMaskedRegions) {
    Quad& quad = AddQuad(kScreen, kWhite, "Hidden/Unlit/Transparent Colored 2");
    quad.clips = {ClipTo({10, 10, 60, 60}), ClipTo({0, 0, 25, 25})};
    // The matrix maps p to (p - (40, 30)) / 2, so the region of 25 by 25 covers x 40 to 90 and y
    // 30 to 80 in the world. What it shares with 10 to 70 is left.
    quad.clips[1].fromWorld = glm::translate(glm::scale(glm::mat4(1), Vector3(0.5f)), {-40, -30, 0});
    EXPECT_EQ(BoundsOf(TakePicture(), Not(IsColor(0))), (Rect{40, 30, 30, 40}));

    quad.clips = {ClipTo({10, 10, 80, 80}, {20, 0})};
    const Image soft = TakePicture();
    // The fade lies inside the region: the centre of pixel 15 is 5.5 of 20 units in, and 0.275 *
    // 255 is 0x46. Softness 0 in y means a hard edge, so row 10 has full strength.
    for (const auto& [x, rgb] : {std::pair(9, 0), {15, 0x464646}, {30, 0xffffff}, {80, 0x797979}})
        EXPECT_THAT(soft.At(x, 10), IsColor(rgb)) << x;

    const Image whole = camera->RenderToImage().Crop(15, 25, 70, 60);
    // Drawing just a part must leave the clip region where it was on the screen. A difference of 1
    // allows for rounding.
    const Image part = camera->RenderToImage(15, 25, 70, 60);
    EXPECT_TRUE(
        std::ranges::equal(part.Pixels(), whole.Pixels(), [](Color32 a, Color32 b) { return Distance(a, b) <= 1; }));

    quad.material->shader = Shader::Find("Hidden/Unlit/Transparent Colored (TextureClip)");
    quad.clips = {ClipTo({10, 10, 80, 80})};
    quad.mask = Texture::Create(Strip({{}, kBlue}));
    quad.mask->filterMode = FilterMode::Point;
    // The mask is stretched over the clip region, x 10 to 90, so its opaque half starts at 50. Its
    // blue doesn't tint the quad.
    EXPECT_EQ(BoundsOf(TakePicture(), IsColor(kWhite)), (Rect{50, 10, 40, 80}));

    // An empty region hides everything, although its half size of 0 is no use as a divisor.
    quad.clips = {ClipTo({50, 50, 0, 0})};
    EXPECT_EQ(CountPixels(TakePicture(), IsColor(0)), 100 * 100);
}

TEST_F(RenderingTest, AnOffScreenPictureKeepsItsAlpha) {
    AddQuad({0, 0, 50, 50}, {255, 100, 0, 128});
    // The colour comes back as it was given, not multiplied by its alpha, and where nothing was
    // drawn alpha is 0.
    EXPECT_THAT(camera->RenderToImage().At(10, 10), IsColor({255, 100, 0, 128}));
    EXPECT_EQ(camera->RenderToImage().At(10, 60).a, 0);
    camera->clearBackground = true;
    camera->backgroundColor = Color::FromBytes(kBlue);
    EXPECT_THAT(camera->RenderToImage().At(10, 60), IsColor(kBlue));
}

TEST_F(RenderingTest, SurvivesNumbersThatMakeNoSense) {
    for (const float wild : {NAN, INFINITY, -1e30f, 1e30f, 1e-30f}) {
        AddQuad(kScreen).corners[1] = {wild, wild, 0};
        Quad& textured = AddQuad(kScreen).Showing(Checkers(4), true);
        textured.material->MainTexture()->wrapMode = WrapMode::Repeat;
        textured.uvs[2] = {wild, -wild};
    }
    AddQuad(kScreen).Showing(Image());
    AddQuad({-1e6f, -1e6f, 2e6f, 2e6f}, kGreen);
    // The huge green quad was added last, so it must cover all that the odd numbers left behind,
    // and its own size must not keep it from filling the screen.
    EXPECT_EQ(CountPixels(TakePicture(), IsColor(kGreen)), 100 * 100);

    camera->orthographicSize = 0;
    EXPECT_EQ(CountPixels(TakePicture(), IsColor(0)), 100 * 100);
}

} // namespace
} // namespace peldram
