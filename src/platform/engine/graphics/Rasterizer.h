// Draws a display list on the processor: for snapshots, headless runs and windows without graphics acceleration.
//
// It follows the rules of a graphics card (sub-pixel vertices, each pixel of a shared edge painted once, bilinear and
// mip filtering), so its pictures are the window's. The window's version of the effects is in desktop/GlRenderer.cpp.
#pragma once

#include "platform/engine/graphics/Image.h"

namespace peldram {

class DisplayList;

Image Rasterize(const DisplayList& list);

} // namespace peldram
