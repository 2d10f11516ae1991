/*
 * Checks which parts of the screen are reported for redrawing when the scene changes. Update lists
 * the current screen and hands it to the tracker, which compares it with the list from the call
 * before. So each call also sets what the next is measured against, and a second call with nothing
 * changed must give no areas.
 */
#include "platform/engine/graphics/ScreenChanges.h"

#include "Stage.h"
#include "platform/engine/graphics/Graphics.h"
#include "platform/engine/graphics/Texture.h"
#include "support/HostTest.h"

#include <functional>

namespace peldram {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScreenChangesTest : public HostTest {
protected:
    ScreenChangesTest() {
        Screen::Resize(200, 100);
        camera = AddCamera();
    }

    std::vector<PixelArea> Update() {
        // The areas are copied into a vector, so a test can keep one result while it calls Update
        // again.
        Graphics::ListScreen(list);
        const std::span<const PixelArea> areas = changes.Update(list);
        return {areas.begin(), areas.end()};
    }

    static bool Covers(const PixelArea& area, const Rect& rect) {
        return area.x <= rect.x && area.y <= rect.y && area.x + area.width >= rect.x + rect.width &&
               area.y + area.height >= rect.y + rect.height;
    }

    static bool Meets(const PixelArea& area, const Rect& rect) {
        // Strict comparisons: an area that ends at x = 150 doesn't meet a rectangle that starts
        // there.
        return area.x < rect.x + rect.width && rect.x < area.x + area.width && area.y < rect.y + rect.height &&
               rect.y < area.y + area.height;
    }

    Handle<Camera> camera;
    DisplayList list;
    ScreenChanges changes;
};

TEST_F(ScreenChangesTest, GivesWhereTheLookChangedAndNothingWhileItStays) {
    // The two lie 100 pixels apart, so an area for one has no reason to reach the other.
    constexpr Rect kChanging{20, 20, 30, 30}, kStaying{150, 60, 20, 20};
    const Image stripes = Strip({Rgb(0xff0000), Rgb(0x0000ff)});
    Quad& changing = AddQuad(kChanging).Showing(stripes);
    AddQuad(kStaying, Rgb(0x00ff00));
    // With no earlier list to compare, the whole screen is given.
    EXPECT_THAT(Update(), ElementsAre(PixelArea{0, 0, 200, 100}));
    EXPECT_THAT(Update(), IsEmpty());

    // The changes add up, so their order matters. The new texture has the same pixels as before
    // and must still count, and the filter and wrap cases then act on that one. The clip region
    // comes after an effect that uses it, and "shown" undoes "hidden".
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"pixels", [&] { changing.material->MainTexture()->SetPixels(0, 0, Image(1, 1, Rgb(0xffffff))); }},
        {"texture", [&] { changing.Showing(stripes); }},
        {"filter", [&] { changing.material->MainTexture()->filterMode = FilterMode::Point; }},
        {"wrap", [&] { changing.material->MainTexture()->wrapMode = WrapMode::Repeat; }},
        {"tint",
         [&] {
             changing.material->color = Color{1, 1, 1, 0.5f};
         }},
        {"effect", [&] { changing.material->shader = Shader::Find("Unlit/GrayShader"); }},
        {"clip", [&] { changing.material->shader = Shader::Find("Hidden/Unlit/Transparent Colored 1"); }},
        {"clip region",
         [&] {
             changing.clips = {ClipTo({25, 25, 10, 10})};
         }},
        {"hidden", [&] { changing.gameObject().SetActive(false); }},
        {"shown", [&] { changing.gameObject().SetActive(true); }},
        {"moved",
         [&] {
             // The quad now spans y 17 to 47, but its old place up to 50 must be redrawn as well,
             // or a strip of it would stay on the screen.
             changing.transform().SetPosition({0.25f, -3, 0});
         }},
    };
    for (const auto& [name, change] : cases) {
        change();
        const std::vector<PixelArea> areas = Update();
        // Stops the test on a wrong count, since the next lines read areas[0].
        ASSERT_EQ(areas.size(), 1u) << name;
        EXPECT_TRUE(Covers(areas[0], kChanging)) << name;
        EXPECT_FALSE(Meets(areas[0], kStaying)) << name;
        EXPECT_THAT(Update(), IsEmpty()) << name;
    }

    camera->clearBackground = true;
    camera->backgroundColor = Color{0.5f, 0, 0, 1};
    EXPECT_THAT(Update(), ElementsAre(PixelArea{0, 0, 200, 100}));
    Screen::Resize(100, 100);
    EXPECT_THAT(Update(), ElementsAre(PixelArea{0, 0, 100, 100}));
    // Nothing in the scene has changed, but after forgetting the last list the whole screen is due
    // again.
    changes.Forget();
    EXPECT_THAT(Update(), ElementsAre(PixelArea{0, 0, 100, 100}));
}

TEST_F(ScreenChangesTest, KeepsScatteredChangesApartButFewAndTakesAllForMost) {
    std::vector<Quad*> quads;
    // Two rows of ten, 20 pixels apart in x and 50 in y; quad 15 is at (100, 50).
    for (int i = 0; i < 20; ++i)
        quads.push_back(&AddQuad({static_cast<float>(i % 10 * 20), static_cast<float>(i / 10 * 50), 8, 8}));
    Update();

    quads[0]->transform().SetPosition({1, 0, 0});
    quads[15]->transform().SetPosition({1, 0, 0});
    const std::vector<PixelArea> two = Update();
    ASSERT_EQ(two.size(), 2u);
    // Each move touches 9 by 8 pixels, and the limit leaves room for a margin. One box around both
    // would be 109 by 58.
    EXPECT_LT(two[0].width * two[0].height + two[1].width * two[1].height, 2 * 12 * 12);

    for (Quad* quad : quads)
        quad->transform().SetPosition({2, 0, 0});
    const std::vector<PixelArea> all = Update();
    EXPECT_LE(all.size(), ScreenChanges::kMaxAreas);
    for (Quad* quad : quads) {
        // Corner 0 is the lower left one in the quad's own coordinates, so the shift is added to
        // get its place on the screen.
        const Vector3 corner = quad->corners[0] + Vector3(2, 0, 0);
        EXPECT_TRUE(std::ranges::any_of(all, [&](const PixelArea& area) {
            return Covers(area, {corner.x, corner.y, 8, 8});
        }));
    }

    Quad& large = AddQuad({0, 0, 120, 100});
    // Takes the new quad into the list first, so that the next call sees only its move.
    Update();
    large.transform().SetPosition({1, 0, 0});
    // The move touches 121 of 200 columns over the full height, enough for the whole screen to be
    // given instead of a part.
    EXPECT_THAT(Update(), ElementsAre(PixelArea{0, 0, 200, 100}));
}

} // namespace
} // namespace peldram
