#include "platform/engine/graphics/Graphics.h"

#include "platform/engine/Screen.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/DisplayList.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/Rasterizer.h"
#include "platform/engine/objects/Type.h"

#include <algorithm>

namespace peldram {

Drawable::Drawable() {
    Graphics::Current().mDrawables.push_back(this);
}

Drawable::~Drawable() {
    if (Graphics* graphics = Graphics::TryCurrent())
        std::erase(graphics->mDrawables, this);
}

Graphics::Graphics() {
    TypeRegistry::Add<Camera, Material, Shader, Texture>();
}

Graphics::~Graphics() = default;

void Graphics::ListScreen(DisplayList& list) {
    list.Reset(Screen::Width(), Screen::Height(), Color::Black());
    for (const Handle<Camera>& camera : Current().SortedCameras())
        list.AddView(*camera, Current().mDrawables);
    // The screen has nothing behind it, so a translucent background shows black.
    list.clearColor.a = 1;
}

Image Graphics::CaptureScreen() {
    DisplayList list;
    ListScreen(list);
    return Rasterize(list);
}

std::span<const Handle<Camera>> Graphics::SortedCameras() {
    // Sorted at each use because depths can change at any time; of equal depths the older camera draws first.
    std::sort(mCameras.begin(), mCameras.end(), [](Handle<Camera> a, Handle<Camera> b) {
        return std::pair(a->depth, a.Id().generation) < std::pair(b->depth, b.Id().generation);
    });
    return mCameras;
}

} // namespace peldram
