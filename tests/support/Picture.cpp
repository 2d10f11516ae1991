/*
 * Takes and saves screenshots, and builds the colour matchers with which CountPixels and BoundsOf
 * pick out pixels.
 */
#include "support/Picture.h"

#include "platform/desktop/Desktop.h"
#include "support/Paths.h"

#include <fmt/core.h>

#include <algorithm>

namespace peldram {
namespace {

MATCHER_P2(IsWithin, tolerance, color, "") {
    return Distance(arg, color) <= tolerance;
}

} // namespace

Image TakePicture(std::string_view name) {
    Image picture = Desktop::Screenshot();
    if (!name.empty())
        SavePicture(picture, name);
    return picture;
}

void SavePicture(const Image& picture, std::string_view name) {
    SdlImageCodec().Save(picture, BuildPath(fmt::format("pictures/{}.png", name)));
}

int Distance(Color32 a, Color32 b) {
    // The worst channel decides, not the sum: 0xff8000 and 0xfc8202 differ by 3, 2 and 2, so the
    // distance is 3 and the default tolerance still accepts it.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

testing::Matcher<Color32> IsColor(Color32 color, int tolerance) {
    return IsWithin(tolerance, color);
}

testing::Matcher<Color32> IsColor(std::uint32_t rgb, int tolerance) {
    // Rgb sets alpha to 255, so a pixel of the right colour that is too transparent does not
    // match.
    return IsColor(Rgb(rgb), tolerance);
}

int CountPixels(const Image& picture, const testing::Matcher<Color32>& matcher) {
    return static_cast<int>(std::ranges::count_if(picture.Pixels(), [&](Color32 c) { return matcher.Matches(c); }));
}

Rect BoundsOf(const Image& picture, const testing::Matcher<Color32>& matcher) {
    // The edges start out inverted, so that the first match sets all four.
    float left = static_cast<float>(picture.Width()), bottom = static_cast<float>(picture.Height()), right = 0, top = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (!matcher.Matches(picture.At(x, y)))
                continue;
            left = std::min<float>(left, x);
            bottom = std::min<float>(bottom, y);
            // A pixel reaches from x to x + 1: a single match at (4, 7) gives a rectangle at (4,
            // 7) of size 1 by 1.
            right = std::max<float>(right, x + 1);
            top = std::max<float>(top, y + 1);
        }
    }
    return right > 0 ? Rect{left, bottom, right - left, top - bottom} : Rect();
}

void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

} // namespace peldram
