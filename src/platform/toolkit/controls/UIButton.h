// Shows hovering and pressing on a widget, by tint and for a sprite by name, and raises onClick. It needs a collider on
// its object.
#pragma once

#include "platform/toolkit/EventDelegate.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/input/PointerReceiver.h"

namespace peldram {

class UIButton : public Component, public PointerReceiver {
public:
    PELDRAM_TYPE

    // Switches its collider too, so that nothing else on the object hears of pointers either.
    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable);

    // The normal sprite is the target's own. It shows at once, where the others wait for the next change of state.
    void SetNormalSprite(const std::string& name);

    // Unless set, the first widget on the object or below it.
    Handle<UIWidget> target;
    // An empty name keeps the normal sprite.
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    Color hoverTint = Color::White();
    Color pressedTint{0.85f, 0.85f, 0.85f};
    Color disabledTint{0.6f, 0.6f, 0.6f};

    EventDelegateList onClick;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void OnHover(bool over) override;
    void OnPress(bool pressed) override;
    void OnClick() override;

    Handle<UIWidget> Target() const;
    void ShowState();
    void Show(Color tint, const std::string& spriteName);

    bool mInteractable = true;
    bool mHovered = false;
    bool mPressed = false;
    // While another state's sprite is showing, the one to go back to.
    std::optional<std::string> mCoveredSprite;
};

} // namespace peldram
