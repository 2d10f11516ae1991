#include "ui/effects/ScreenSnapshot.h"

#include "assets/AssetBundleUri.h"
#include "core/Numbers.h"
#include "core/ScopeExit.h"
#include "core/settings/GameGlobal.h"
#include "platform/engine/graphics/Camera.h"
#include "platform/engine/graphics/ImageCodec.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/toolkit/Toolkit.h"
#include "platform/toolkit/UITools.h"
#include "platform/toolkit/drawing/UIPanel.h"
#include "platform/toolkit/drawing/UIWidget.h"

namespace peldram {
namespace {

Handle<UIPanel> FindPanel(const GameObject& object) {
    if (const Handle<UIPanel> own = object.GetComponent<UIPanel>())
        return own;
    const Handle<UIWidget> widget = object.GetComponent<UIWidget>();
    return widget ? widget->Panel() : nullptr;
}

Image Render(const Camera& camera) {
    Toolkit::BuildDrawCalls();
    return camera.RenderToImage();
}

// Moves the tree to a layer of its own and shows the camera that layer alone.
Image RenderIsolated(GameObject& target, Camera& camera) {
    std::vector<std::pair<Handle<GameObject>, int>> layers;
    target.VisitTree(true, [&](GameObject& object) { layers.emplace_back(object, object.Layer()); });
    const ScopeExit restore([&, mask = camera.cullingMask] {
        camera.cullingMask = mask;
        for (const auto& [object, layer] : layers) {
            if (object)
                object->SetLayer(layer);
        }
    });
    camera.cullingMask = GameGlobal::nUiCamera2Culling;
    UITools::SetLayer(target, GameGlobal::Gui2Culling);
    return Render(camera);
}

Image CropToObject(const Image& screen, const GameObject& object, const Camera& camera) {
    const Bounds bounds = UITools::AbsoluteWidgetBounds(object.transform());
    const Vector2 size(screen.Width(), screen.Height());
    const Vector2 low = glm::clamp(Vector2(camera.WorldToScreenPoint(bounds.min)), Vector2(0), size);
    const Vector2 high = glm::clamp(Vector2(camera.WorldToScreenPoint(bounds.max)), low, size);
    const auto pixels = [](float value) { return Truncate(value + 0.5f); };
    const Image region = screen.Crop(pixels(low.x), pixels(low.y), pixels(high.x - low.x), pixels(high.y - low.y));
    return region.IsEmpty() ? Image() : region;
}

} // namespace

std::optional<Image> TakeSnapshot(GameObject& object, Camera& camera, bool isolate) {
    if (!isolate)
        return CropToObject(Render(camera), object, camera);
    const Handle<UIPanel> panel = FindPanel(object);
    if (!panel)
        return std::nullopt;
    return CropToObject(RenderIsolated(panel->gameObject(), camera), object, camera);
}

void SaveSnapshot(const Image& image, const std::string& path, bool withAlpha) {
    const std::string file = path.starts_with('/') ? path : AssetBundleUri::Current().m_dir_root + path;
    ImageCodec::Current().Save(image, file, withAlpha);
}

} // namespace peldram
