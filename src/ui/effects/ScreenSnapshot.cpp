/*
 * Renders the screen rectangle covered by an object's widgets and writes such pictures to disk.
 * TakeSnapshot either renders the scene as the camera sees it or first isolates the object's panel
 * on a layer of its own; both ways end in RenderAreaOf. Layers and culling mask are changed just
 * for the duration of the rendering.
 */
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

// The object's own panel wins over the one its widget is drawn by.
Handle<UIPanel> FindPanel(const GameObject& object) {
    if (const Handle<UIPanel> own = object.GetComponent<UIPanel>())
        return own;
    const Handle<UIWidget> widget = object.GetComponent<UIWidget>();
    return widget ? widget->Panel() : nullptr;
}

Image RenderAreaOf(const GameObject& object, const Camera& camera) {
    // Draw calls are rebuilt first, so that changes made earlier in the frame appear in the
    // picture.
    Toolkit::BuildDrawCalls();
    const Bounds bounds = UITools::AbsoluteWidgetBounds(object.transform());
    const Vector2 screen(camera.PixelWidth(), camera.PixelHeight());
    const Vector2 low = glm::clamp(Vector2(camera.WorldToScreenPoint(bounds.min)), Vector2(0), screen);
    // Using `low` as the lower limit keeps the size from going negative. On a screen 1920 wide,
    // widgets from -50 to 300 give 0 to 300.
    const Vector2 high = glm::clamp(Vector2(camera.WorldToScreenPoint(bounds.max)), low, screen);

    const auto pixels = [](float value) { return Truncate(value + 0.5f); };
    const int x = pixels(low.x);
    const int y = pixels(low.y);
    // Position and size are rounded separately and could pass the edge together: from 0.5 to 100
    // on a screen 100 wide, x is 1 and the width rounds to 100, so it is cut to 99.
    const int width = std::min(pixels(high.x - low.x), camera.PixelWidth() - x);
    const int height = std::min(pixels(high.y - low.y), camera.PixelHeight() - y);
    return width > 0 && height > 0 ? camera.RenderToImage(x, y, width, height) : Image();
}

// Moves the tree to a layer of its own and shows the camera that layer alone.
Image RenderIsolated(const GameObject& shown, GameObject& target, Camera& camera) {
    std::vector<std::pair<Handle<GameObject>, int>> layers;
    target.VisitTree(true, [&](GameObject& object) { layers.emplace_back(object, object.Layer()); });
    // Runs on exceptions too. The mask is copied here, before it is overwritten below.
    const ScopeExit restore([&, mask = camera.cullingMask] {
        camera.cullingMask = mask;
        for (const auto& [object, layer] : layers) {
            if (object)
                object->SetLayer(layer);
        }
    });
    camera.cullingMask = GameGlobal::nUiCamera2Culling;
    // This layer has to be one that the mask above shows, or the panel would be missing from the
    // picture.
    UITools::SetLayer(target, GameGlobal::Gui2Culling);
    return RenderAreaOf(shown, camera);
}

} // namespace

std::optional<Image> TakeSnapshot(GameObject& object, Camera& camera, bool isolate) {
    if (!isolate)
        return RenderAreaOf(object, camera);
    const Handle<UIPanel> panel = FindPanel(object);
    if (!panel)
        return std::nullopt;
    return RenderIsolated(object, panel->gameObject(), camera);
}

void SaveSnapshot(const Image& image, const std::string& path, bool withAlpha) {
    // No separator is inserted between the root folder and a relative path.
    const std::string file = path.starts_with('/') ? path : AssetBundleUri::Current().m_dir_root + path;
    ImageCodec::Current().Save(image, file, withAlpha);
}

} // namespace peldram
