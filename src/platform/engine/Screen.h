// The surface that the game is drawn on, in pixels. The window keeps it up to date.
#pragma once

#include "core/Service.h"

namespace peldram {

class Screen : public Service<Screen> {
public:
    Screen(int width, int height) { Resize(width, height); }

    static int Width() { return Current().mWidth; }
    static int Height() { return Current().mHeight; }
    // 0 when unknown.
    static float Dpi() { return Current().mDpi; }

    static void Resize(int width, int height) {
        Current().mWidth = width > 0 ? width : 1;
        Current().mHeight = height > 0 ? height : 1;
    }

    static void SetDpi(float dpi) { Current().mDpi = dpi; }

private:
    int mWidth = 1;
    int mHeight = 1;
    float mDpi = 0;
};

} // namespace peldram
