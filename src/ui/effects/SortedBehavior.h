// Keeps the materials of an ordinary renderer at a render queue next to a widget's, as the toolkit renumbers its draw
// calls. The renderers, the widget and the materials are found once, when it starts.
#pragma once

#include "platform/engine/graphics/Material.h"
#include "platform/engine/scene/GameObject.h"

namespace peldram {

class Renderer;
class UIWidget;

class SortedBehavior final : public Component {
public:
    PELDRAM_TYPE

    // For every SortedBehavior on the object and below it.
    static void SetWidget(const GameObject& object, Handle<UIWidget> widget);

    // When unset: the nearest sprite, texture or lazy texture widget on the object or above it.
    Handle<UIWidget> widgetInFrontOrder;
    // Added to the widget's render queue.
    int adjust = -1;
    bool adjustWhenLateUpdate = false;
    // Unless 0, the render queue whatever the widget's.
    int fixedRQ = 0;
    // Which renderers includedChildren takes in: 1 the whole tree's, 2 the first child's tree's, -1 the leaves'.
    int particleLayer = 1;
    bool includedChildren = false;
    bool includeInactive = true;

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    std::vector<Handle<Renderer>> CollectChildRenderers() const;
    Handle<UIWidget> FindWidget() const;
    void Sort();

    int m_rq = -1;
    std::vector<Handle<Material>> mRenderMaterials;
};

} // namespace peldram
