// Quads and a camera, for testing the renderers without the toolkit.
#pragma once

#include "platform/engine/Screen.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/Drawable.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/GameObject.h"
#include "support/Picture.h"

#include <algorithm>
#include <array>

namespace peldram {

// A rectangle drawn straight from its public fields, which tests change between pictures to bend
// corners, shift the texture or clip. Each quad creates its own material, so a queue or effect set
// on one leaves the others alone.
class Quad final : public Component, public Drawable {
public:
    Quad(Rect area, Color32 color, std::string_view shader)
        : material(Material::Create(Shader::Find(shader))), mColors{color, color, color, color} {
        // Corners follow the order of uvs, from the lower left up and round: {10, 20, 16, 16}
        // gives (10, 20), (10, 36), (26, 36), (26, 20).
        for (int i = 0; i < 4; ++i)
            corners[i] = {area.x + uvs[i].x * area.width, area.y + uvs[i].y * area.height, 0};
    }

    void CollectBatches(const Camera& camera, std::vector<DrawBatch>& batches) override {
        // Asked per camera, so a quad goes only to cameras whose mask has its layer. Corners stay
        // local and the transform goes along as a matrix.
        if (IsActiveAndEnabled() && camera.Sees(gameObject().Layer()))
            batches.push_back(
                {corners, uvs, mColors, {}, transform().LocalToWorld(), material.Get(), clips, mask.Get()});
    }

    Quad& Showing(Image image, bool mipChain = false) {
        // Puts in a new texture each time, even for an equal image, so settings such as the filter
        // mode must be made afterwards.
        material->SetMainTexture(Texture::Create(std::move(image), mipChain));
        return *this;
    }

    std::array<Vector3, 4> corners{};
    std::array<Vector2, 4> uvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    Strong<Material> material;
    std::vector<ClipRegion> clips;
    Strong<Texture> mask;

private:
    std::array<Color32, 4> mColors;
};

inline Quad& AddQuad(Rect area, Color32 color = Rgb(0xffffff), std::string_view shader = "Unlit/Transparent Colored") {
    // The scene keeps the object, so the reference holds until that object is destroyed.
    return *GameObject::Create("Quad")->AddComponent<Quad>(area, color, shader);
}

// World units are screen pixels for this camera.
inline Camera& AddCamera() {
    Camera& camera = *GameObject::Create("Camera")->AddComponent<Camera>();
    // The size is half the visible height: at 100 pixels the view reaches 50 each way from y = 50,
    // so world (0, 0) is the lower left corner. Both values are read once and don't follow a later
    // resize.
    camera.orthographicSize = Screen::Height() / 2.f;
    camera.transform().SetPosition({Screen::Width() / 2.f, Screen::Height() / 2.f, 0});
    return camera;
}

inline ClipRegion ClipTo(Rect area, Vector2 softness = {}) {
    // {10, 10, 60, 60} becomes centre (40, 40) and half size (30, 30).
    const Vector2 half = Vector2(area.width, area.height) / 2.f;
    return {.center = Vector2(area.x, area.y) + half, .halfSize = half, .softness = softness};
}

// Pixels side by side.
inline Image Strip(std::initializer_list<Color32> colors) {
    Image image(static_cast<int>(colors.size()), 1);
    std::ranges::copy(colors, image.Pixels().begin());
    return image;
}

// Starts with black at (0, 0). With an even side and squares of 1, half the texels are white, so
// the picture averages to mid grey when scaled down.
inline Image Checkers(int side, int square = 1) {
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.At(x, y) = Rgb((x / square + y / square) % 2 ? 0xffffff : 0);
    }
    return image;
}

} // namespace peldram
