// A texture stretched over the whole screen, above everything else and whatever the layers. It needs no root or panel
// and stops no pointer.
#pragma once

#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/Component.h"
#include "platform/toolkit/drawing/Geometry.h"

namespace peldram {

class RawImage : public Component, private Drawable {
public:
    PELDRAM_TYPE

    // Without one it is plain colour.
    Strong<Texture> texture;
    Color color = Color::White();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void CollectBatches(const Camera& camera, std::vector<DrawBatch>& batches) override;

    Strong<Material> mMaterial;
    Geometry mGeometry;
};

} // namespace peldram
