// Knows the cameras and the drawables, and turns them into the picture of the screen.
#pragma once

#include "core/Service.h"
#include "platform/engine/graphics/Image.h"
#include "platform/engine/objects/Object.h"

#include <vector>

namespace peldram {

class Camera;
class DisplayList;
class Drawable;
class Shader;

// What draws the screen. The defaults describe the engine's own rasteriser.
struct GraphicsDevice {
    std::string name = "Software rasterizer";
    std::string vendor = "Peldram";
    std::string version = "Software 1.0";
    bool isOpenGl = false;
    int maxTextureSize = Image::kMaxSide;
};

class Graphics : public Service<Graphics> {
public:
    Graphics();
    ~Graphics();

    // Everything that the enabled cameras see now, over black.
    static void ListScreen(DisplayList& list);
    // The same, drawn off screen. Every pixel is opaque.
    static Image CaptureScreen();

    GraphicsDevice device;

private:
    friend class Camera;
    friend class Drawable;
    friend class Shader;

    std::span<const Handle<Camera>> SortedCameras();

    std::vector<Handle<Camera>> mCameras;
    std::vector<Drawable*> mDrawables;
    std::vector<Strong<Shader>> mBuiltInShaders;
};

} // namespace peldram
