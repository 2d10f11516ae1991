/*
 * Sorts the cameras, then asks each in turn until one finds a collider under the point. For one
 * camera, every registered collider is tested against the ray; those that are unseen, clipped or
 * faded out are dropped, and the highest Rank among the rest wins. Nothing is remembered between
 * calls but the order of the cameras.
 */
#include "platform/toolkit/input/HitTester.h"

#include "platform/toolkit/drawing/UIPanel.h"
#include "platform/toolkit/drawing/UIWidget.h"

#include <algorithm>
#include <limits>

namespace peldram {
namespace {

// Stands in for the depth of a missing panel or widget.
constexpr int kBottom = std::numeric_limits<int>::min();

// The greater is on top.
struct Rank {
    // The default comparison goes through the fields in the order of their declaration, so
    // reordering them changes what is on top. Widget depth 5 at distance 10 beats depth 3 at
    // distance 1 in the same panel.
    int panelDepth;
    std::uint32_t panelAge;
    int widgetDepth;
    float nearness;
    std::uint32_t colliderAge;

    auto operator<=>(const Rank&) const = default;
};

Handle<UIPanel> PanelOf(const GameObject& object) {
    const Handle<UIPanel> nearest = object.GetComponentInParent<UIPanel>();
    // A disabled panel does not count itself; the panel that it belongs to is taken instead.
    return !nearest || nearest->IsEnabled() ? nearest : nearest->Panel();
}

int WidgetDepthOf(const GameObject& object) {
    if (const Handle<UIWidget> own = object.GetComponent<UIWidget>())
        return own->Depth();
    std::optional<int> lowest;
    object.VisitTree(false, [&](const GameObject& below) {
        if (const Handle<UIWidget> widget = below.GetComponent<UIWidget>())
            lowest = std::min(widget->Depth(), lowest.value_or(widget->Depth()));
    });
    return lowest.value_or(kBottom);
}

bool IsFadedOut(const GameObject& object) {
    // The object's own widget decides; without one, the nearest element found through its parents
    // does. With neither, the object counts as visible.
    Handle<UIElement> nearest = object.GetComponent<UIWidget>();
    if (!nearest)
        nearest = object.GetComponentInParent<UIElement>();
    return nearest && nearest->FinalAlpha() < UIElement::kLeastAlpha;
}

} // namespace

PointerHit HitTester::HitTest(Vector2 screen) {
    const auto order = [](Handle<UICamera> eventCamera) {
        const Handle<Camera> camera = eventCamera->GetCamera();
        return std::pair(camera ? camera->depth : 0, eventCamera.Id().generation);
    };
    // Greatest depth first, and the newer camera first among equals. Sorting at each call takes in
    // changed depths and newly added cameras.
    std::ranges::sort(cameras, std::greater(), order);
    for (const Handle<UICamera>& camera : cameras) {
        if (const PointerHit hit = HitTest(*camera, screen); hit.object)
            return hit;
    }
    return {.camera = cameras.empty() ? Handle<UICamera>() : cameras.front()};
}

PointerHit HitTester::HitTest(UICamera& eventCamera, Vector2 screen) const {
    const Handle<Camera> camera = eventCamera.GetCamera();
    // An empty hit lets the caller go on to the next camera.
    if (!camera || !camera->IsActiveAndEnabled() || !camera->PixelRect().Contains(screen))
        return {};

    const Ray ray = camera->ScreenPointToRay(screen);
    PointerHit top;
    std::optional<Rank> topRank;
    for (const Handle<Collider>& collider : colliders) {
        const std::optional<float> distance = collider->Raycast(ray, camera->farClipPlane - camera->nearClipPlane);
        if (!distance)
            continue;
        GameObject& object = collider->gameObject();
        const Handle<UIPanel> panel = PanelOf(object);
        const Vector3 point = ray.GetPoint(*distance);
        if (!camera->Sees((panel ? panel->gameObject() : object).Layer()) || (panel && !panel->ShowsPoint(point)) ||
            IsFadedOut(object))
            continue;

        // The distance is negated because the greater rank wins, and the nearer collider should
        // have it.
        const Rank rank{panel ? panel->Depth() : kBottom, panel.Id().generation, WidgetDepthOf(object), -*distance,
                        collider.Id().generation};
        if (!topRank || rank > *topRank) {
            top = {object, point, eventCamera};
            topRank = rank;
        }
    }
    return top;
}

} // namespace peldram
