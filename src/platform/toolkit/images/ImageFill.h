// The ways of covering a rectangle with an image, as quads.
#pragma once

#include "platform/engine/graphics/Texture.h"
#include "platform/toolkit/drawing/Geometry.h"

namespace peldram {

enum class ImageType {
    Simple,   // stretched
    Sliced,   // the border keeps its size and the rest is stretched
    Tiled,    // what is inside the border repeats at its own size
    Filled,   // stretched, but only a share of it shows
    Advanced, // the border keeps its size and the rest repeats
};

enum class Flip { Nothing, Horizontally, Vertically, Both };

// Left to right, bottom to top, or clockwise from the top.
enum class FillDirection { Horizontal, Vertical, Radial };

struct ImageStyle {
    ImageType type = ImageType::Simple;
    Flip flip = Flip::Nothing;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1;
    // Fills from the other end, or anticlockwise.
    bool invertFill = false;

    bool FlipsX() const { return flip == Flip::Horizontally || flip == Flip::Both; }
    bool FlipsY() const { return flip == Flip::Vertically || flip == Flip::Both; }
};

// The part of a texture to show.
struct ImageSource {
    Vector4 outerUv{0, 0, 1, 1};
    // What is left of it without the border.
    Vector4 innerUv{0, 0, 1, 1};
    // The four widths, in units.
    Vector4 border{};
    // The size in units at which the inner part repeats.
    Vector2 tileSize{};

    // From a region and its border, both in texels.
    static ImageSource Cut(const Texture& texture, Rect region, Vector4 border, float unitsPerTexel = 1);
};

void FillImage(Geometry& geometry, Vector4 area, const ImageSource& source, const ImageStyle& style, Color32 color);

} // namespace peldram
