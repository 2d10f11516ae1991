/*
 * Draws one quad over the screen with a material of its own, made in OnCreated and destroyed in
 * OnDestroyed. CollectBatches runs per camera but adds a batch for the last one only.
 */
#include "platform/toolkit/images/RawImage.h"

#include "platform/engine/graphics/Camera.h"
#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/drawing/ClipShaders.h"

namespace peldram {

const Type& RawImage::StaticType() {
    static const Type type = Describe<RawImage, Component>("RawImage")
                                 .With("texture", &RawImage::texture)
                                 .With("color", &RawImage::color)
                                 .Build();
    return type;
}

void RawImage::OnCreated() {
    mMaterial = Material::Create(Shader::Find(ClipShaders::kDefaultName));
    // The highest queue there is, so that it sorts after materials with lower ones.
    mMaterial->renderQueue = std::numeric_limits<int>::max();
}

void RawImage::OnDestroyed() {
    if (mMaterial)
        mMaterial->DestroyImmediate();
}

void RawImage::CollectBatches(const Camera& camera, std::vector<DrawBatch>& batches) {
    if (!IsActiveAndEnabled() || !(color.a > 0))
        return;
    // The last camera draws it, so that it covers what the others have drawn.
    const std::span<const Handle<Camera>> cameras = Camera::All();
    if (cameras.empty() || cameras.back().Get() != &camera)
        return;

    const Rect screen = camera.PixelRect();
    mGeometry.Reset();
    mGeometry.AddQuad({0, 0, screen.width, screen.height}, {0, 0, 1, 1}, color.ToBytes());
    // The corners start as pixels and become world points at a depth midway between the clip
    // planes, so that neither plane cuts them off.
    for (Vector3& corner : mGeometry.positions)
        corner = camera.ScreenToWorldPoint({corner.x, corner.y, (camera.nearClipPlane + camera.farClipPlane) / 2});
    // Set each time, because the texture is a public field that can change without notice.
    mMaterial->SetMainTexture(texture);
    batches.push_back(mGeometry.ToBatch(*mMaterial));
}

} // namespace peldram
