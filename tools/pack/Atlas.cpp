/*
 * Packs pictures into one sheet and writes the JSON template that tells where each one lies.
 * BuildAtlas makes a slot for each sprite, Arrange sets the positions and the sheet's size, and
 * one pass then draws and describes each slot. Slots only point at the caller's names and
 * pictures, so the map must outlive them.
 */
#include "pack/Atlas.h"

#include "platform/package/AssetJson.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace peldram {
namespace {

// Each sprite's edge is repeated this far outward, so that filtering never blends in a neighbour.
constexpr int kMargin = 1;

// The size counts the margin on both sides, so a 30 by 20 picture takes 32 by 22. The position is
// the margin's corner, not the picture's.
struct Slot {
    const std::string* name;
    const Picture* picture;
    int width, height;
    int x = 0, y = 0;
};

// Fills rows, tallest sprites first, and returns an empty sheet that holds them.
Image Arrange(std::vector<Slot>& slots) {
    // Sprites of equal height keep their order by name.
    std::ranges::stable_sort(slots, std::greater(), &Slot::height);
    double area = 0;
    int widest = 0;
    for (const Slot& slot : slots) {
        area += static_cast<double>(slot.width) * slot.height;
        widest = std::max(widest, slot.width);
    }
    // Slots of 32 by 32 and 16 by 16 have an area of 1280, whose root is cut to 35 and rounded up
    // to 64. A wider sprite sets the width itself, so each one fits on a row.
    const int width = std::max(widest, static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::sqrt(area)))));
    int x = 0, rowBottom = 0, rowTop = 0;
    for (Slot& slot : slots) {
        if (x + slot.width > width) {
            x = 0;
            rowBottom = rowTop;
        }
        slot.x = x;
        slot.y = rowBottom;
        x += slot.width;
        rowTop = std::max(rowTop, rowBottom + slot.height);
    }
    return Image(width, rowTop);
}

void Draw(Image& sheet, const Slot& slot) {
    const Image& image = slot.picture->image;
    // The order matters: diagonal copies, then sideways ones, then the picture itself. Each later
    // copy covers what the earlier ones left in the wrong place.
    for (int dy : {-kMargin, kMargin}) {
        for (int dx : {-kMargin, kMargin})
            sheet.Paste(slot.x + kMargin + dx, slot.y + kMargin + dy, image);
    }
    for (int shift : {-kMargin, kMargin}) {
        sheet.Paste(slot.x + kMargin + shift, slot.y + kMargin, image);
        sheet.Paste(slot.x + kMargin, slot.y + kMargin + shift, image);
    }
    sheet.Paste(slot.x + kMargin, slot.y + kMargin, image);
}

Json Describe(const Slot& slot) {
    const auto& [left, top, right, bottom] = slot.picture->border;
    const Image& image = slot.picture->image;
    return {{"name", *slot.name},
            {"rect", {slot.x + kMargin, slot.y + kMargin, image.Width(), image.Height()}},
            {"border", {left, bottom, right, top}}};
}

} // namespace

Atlas BuildAtlas(const std::map<std::string, Picture>& sprites, const std::string& texture) {
    if (sprites.empty())
        throw std::runtime_error("an atlas is a folder with at least one picture");
    std::vector<Slot> slots;
    for (const auto& [name, picture] : sprites)
        slots.push_back({&name, &picture, picture.image.Width() + 2 * kMargin, picture.image.Height() + 2 * kMargin});
    Image sheet = Arrange(slots);

    Json root;
    Json& atlas = root["components"]["UIAtlas"];
    atlas["material"] = {{"shader", "Unlit/Transparent Colored"}, {"mainTexture", texture}};
    // The template has one size for the whole atlas, so the loop compares each picture with this
    // one.
    const float pixelSize = slots.front().picture->pixelSize;
    atlas["pixelSize"] = pixelSize;
    for (const Slot& slot : slots) {
        if (slot.picture->pixelSize != pixelSize)
            throw std::runtime_error("the pictures of an atlas must all have the same data-pixel-size");
        Draw(sheet, slot);
        atlas["sprites"].push_back(Describe(slot));
    }
    return {std::move(sheet), root.dump()};
}

} // namespace peldram
