// Fills the bars at the sides of a landscape screen that is wider than the UI was laid out for.
#pragma once

#include "platform/engine/scene/GameObject.h"

namespace peldram {

class UIWidget;

class VexaLandscape final : public Component {
public:
    PELDRAM_TYPE

private:
    void OnCreated() override;

    // Each has a 2D sprite at "X".
    Handle<GameObject> left3x;
    Handle<GameObject> right3x;
    // The picture between them: the widget of this object, or else mLandSprite.
    Handle<GameObject> ajust3x;
    Handle<UIWidget> mLandSprite;
};

// Keeps assets loaded for as long as its object lives.
class VexaSasRefList final : public Component {
public:
    PELDRAM_TYPE

    std::vector<Strong<Object>> assets;
};

} // namespace peldram
