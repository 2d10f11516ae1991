// Looking at what a test has drawn. Pixels count from the bottom left, like screen points:
//
//     const Image picture = TakePicture("menu");
//     EXPECT_THAT(picture.At(360, 640), IsColor(0xff8000));
#pragma once

#include "platform/engine/graphics/Image.h"

#include <gmock/gmock.h>

namespace peldram {

// The screen as it stands. With a name, it is also saved for a person to look at.
Image TakePicture(std::string_view name = {});
// Writes pictures/<name>.png in the build folder.
void SavePicture(const Image& picture, std::string_view name);

// 0xrrggbb, opaque.
constexpr Color32 Rgb(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
            255};
}

// The largest difference in any channel.
int Distance(Color32 a, Color32 b);
testing::Matcher<Color32> IsColor(Color32 color, int tolerance = 3);
testing::Matcher<Color32> IsColor(std::uint32_t rgb, int tolerance = 3);

int CountPixels(const Image& picture, const testing::Matcher<Color32>& matcher);
// The smallest rectangle around the pixels that match; empty when none does.
Rect BoundsOf(const Image& picture, const testing::Matcher<Color32>& matcher);

void PrintTo(Color32 color, std::ostream* out);

} // namespace peldram
