/*
 * Decodes a picture source and, for SVG, reads its import options from the root element. The
 * options are found by searching the text of the opening tag, apart from the rasterizing. An
 * absent or empty option means its default, and an unknown value throws.
 */
#include "pack/Pictures.h"

#include "core/Format.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "platform/desktop/SdlImageCodec.h"
#include "platform/package/AssetNames.h"

namespace peldram {
namespace {

// Empty when the root element has no such attribute.
std::string_view RootAttribute(std::string_view svg, std::string_view name) {
    // Without an "<svg", find returns npos, and the min turns that into an empty view where substr
    // would throw.
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    const std::size_t at = root.find(std::string(name) + "=");
    // The value starts after the name, the equals sign and a quote, hence the 2. It ends at the
    // same kind of quote, single or double.
    if (at == root.npos || at + name.size() + 2 > root.size())
        return {};
    const char quote = root[at + name.size() + 1];
    const std::string_view rest = root.substr(at + name.size() + 2);
    return rest.substr(0, rest.find(quote));
}

// Whether the attribute has its second value in place of the first, which is the default.
bool Chooses(std::string_view svg, std::string_view name, std::string_view usual, std::string_view other) {
    const std::string_view value = RootAttribute(svg, name);
    if (!value.empty() && value != usual && value != other)
        throw std::runtime_error(Format("{0} is \"{1}\" or \"{2}\", not \"{3}\"", name, usual, other, value));
    return value == other;
}

std::array<int, 4> ReadBorder(std::string_view text) {
    std::array<int, 4> border{};
    const std::vector<std::string_view> numbers = Split(text, ' ');
    // The remainder repeats a single number, so "4" gives 4, 4, 4, 4, while "1 2" throws in the
    // first round. Empty text skips the loop and leaves zeros. The -1 sends text that is not a
    // number to the same error.
    for (std::size_t i = 0; i < border.size() && !text.empty(); ++i) {
        border[i] = ParseNumber<int>(numbers[i % numbers.size()]).value_or(-1);
        if (border[i] < 0 || (numbers.size() != 1 && numbers.size() != border.size()))
            throw std::runtime_error("data-border is one number of pixels, or four: left top right bottom");
    }
    return border;
}

} // namespace

bool IsPicture(std::string_view path) {
    const std::string extension = ToLower(ExtensionOf(path));
    return extension == ".svg" || extension == ".png" || extension == ".jpg";
}

Picture ReadPicture(std::string_view path, std::string_view bytes) {
    const SdlImageCodec codec;
    // PNG and JPEG have no such options, so they keep Picture's defaults: no border and a pixel
    // size of 1.
    if (!EndsWithIgnoreCase(path, ".svg"))
        return {codec.Decode(bytes)};
    const TextureSampling sampling{
        .filter = Chooses(bytes, "data-filter", "bilinear", "point") ? FilterMode::Point : FilterMode::Bilinear,
        .wrap = Chooses(bytes, "data-wrap", "clamp", "repeat") ? WrapMode::Repeat : WrapMode::Clamp,
        .mipChain = Chooses(bytes, "data-mipmaps", "false", "true"),
    };
    return {codec.RasterizeSvg(bytes), sampling, ReadBorder(RootAttribute(bytes, "data-border")),
            Chooses(bytes, "data-pixel-size", "1", "0.5") ? 0.5f : 1};
}

} // namespace peldram
