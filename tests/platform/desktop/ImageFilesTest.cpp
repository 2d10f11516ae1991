/*
 * Writes pictures to a temporary folder or a string and reads them back, so saving and decoding
 * are checked against each other. Sample gives the picture whose size and alpha the formats treat
 * differently. The SVG and raw-pixel tests also pin down that row 0 of an Image is its bottom row.
 */
#include "core/Files.h"
#include "platform/desktop/SdlImageCodec.h"
#include "platform/engine/graphics/Texture.h"
#include "support/Paths.h"
#include "support/Picture.h"

namespace peldram {
namespace {

// An odd width, so that rows of 24-bit pixels need padding.
Image Sample() {
    Image image(33, 32, Rgb(0x2060c0));
    image.Paste(0, 0, Image(16, 16, {255, 128, 0, 100}));
    return image;
}

TEST(ImageFiles, SavesByTheEndOfThePathAndReadsBack) {
    const SdlImageCodec codec;
    const TempDir folder;
    // The second name has no ending and still gives a PNG, "new" is a folder the test doesn't
    // make, and the JPEG comes back opaque although alpha was asked for, since that format has
    // none.
    const struct {
        const char* name;
        bool withAlpha;
        const char* signature;
        std::uint8_t alpha;
    } cases[] = {{"new/a.png", true, "\x89PNG", 100}, {"b", false, "\x89PNG", 255}, {"c.JPG", true, "\xff\xd8", 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        codec.Save(Sample(), folder / c.name, c.withAlpha);
        const std::string file = ReadFile(folder / c.name);
        EXPECT_TRUE(file.starts_with(c.signature));
        const Image read = codec.Decode(file);
        ASSERT_EQ(std::pair(read.Width(), read.Height()), std::pair(33, 32));
        EXPECT_THAT(read.At(4, 4), IsColor({255, 128, 0, c.alpha}));
        // Column 32 is the last one, where a wrong row padding (99 bytes of pixels in a row of
        // 100) would show.
        EXPECT_THAT(read.At(32, 28), IsColor(0x2060c0));
    }
}

TEST(ImageFiles, RefusesWhatIsNotAnImage) {
    const SdlImageCodec codec;
    const std::string png = codec.EncodePng(Sample());
    // A PNG cut off after 50 bytes must throw rather than give half a picture, and Decode doesn't
    // take SVG, which has its own method.
    for (const std::string& bad : {std::string(), std::string("text"), png.substr(0, 50), std::string("<svg/>")})
        EXPECT_THROW(codec.Decode(bad), std::runtime_error);
    EXPECT_THROW(codec.RasterizeSvg("text"), std::runtime_error);
    EXPECT_THROW(codec.EncodePng(Image()), std::runtime_error);
}

TEST(ImageFiles, DrawsSvgUprightAtAnyScale) {
    const auto svg = R"(<svg width="30" height="20"><rect width="10" height="10" fill="#f00"/></svg>)";
    for (const float scale : {1.f, 2.f, 0.7f}) {
        const Image image = SdlImageCodec().RasterizeSvg(svg, scale);
        const float unit = 10 * scale;
        EXPECT_EQ(Vector2(image.Width(), image.Height()), Vector2(3, 2) * unit);
        // SVG counts y downwards, so its top left square lies high in the Image: at scale 2 the
        // picture is 60 by 40 and the square is {0, 20, 20, 20}.
        EXPECT_EQ(BoundsOf(image, IsColor(0xff0000)), (Rect{0, unit, unit, unit}));
    }
}

TEST(ImageFiles, ReadsAndWritesRawPixels) {
    const std::pair<TextureFormat, Color32> cases[] = {{TextureFormat::Alpha8, {255, 255, 255, 2}},
                                                       {TextureFormat::RGB24, {4, 5, 6, 255}},
                                                       {TextureFormat::RGBA32, {5, 6, 7, 8}},
                                                       {TextureFormat::ARGB32, {6, 7, 8, 5}}};
    // Bytes 1 to 8. The second pixel is the upper one: RGB24 takes bytes 4, 5, 6 for it, ARGB32
    // takes 5 as alpha and then 6, 7, 8. Bytes left over are allowed, so encoding gives only the
    // start of the data.
    const std::string data = "\1\2\3\4\5\6\7\10";
    for (const auto& [format, top] : cases) {
        const Image image = DecodeRawPixels(1, 2, format, data);
        EXPECT_EQ(image.At(0, 1), top);
        EXPECT_THAT(data, testing::StartsWith(EncodeRawPixels(image, format)));
    }
    // Three RGB24 pixels need 9 bytes and there are 8. The next size needs 17179344900 bytes,
    // which wrapped to 32 bits would be -524284 and seem to fit.
    EXPECT_THROW(DecodeRawPixels(3, 1, TextureFormat::RGB24, data), std::invalid_argument);
    EXPECT_THROW(DecodeRawPixels(65535, 65535, TextureFormat::RGBA32, data), std::invalid_argument);
    EXPECT_THROW(DecodeRawPixels(1, 1, TextureFormat(99), data), std::invalid_argument);
}

} // namespace
} // namespace peldram
