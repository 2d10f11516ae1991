/*
 * Turns pointer events into a look for the target widget. The hover and press handlers set flags,
 * ShowState picks one state from these and mInteractable, and Show puts that state's tint and
 * sprite on the target. The normal sprite's name lives on the sprite itself, or in mCoveredSprite
 * while another state covers it.
 */
#include "platform/toolkit/controls/UIButton.h"

#include "platform/engine/objects/Fields.h"
#include "platform/toolkit/images/UISprite.h"
#include "platform/toolkit/input/Collider.h"

namespace peldram {

const Type& UIButton::StaticType() {
    static const Type type = Describe<UIButton, Component>("UIButton")
                                 .With("target", &UIButton::target)
                                 .With("interactable", &UIButton::mInteractable)
                                 .With("hoverSprite", &UIButton::hoverSprite)
                                 .With("pressedSprite", &UIButton::pressedSprite)
                                 .With("disabledSprite", &UIButton::disabledSprite)
                                 .With("hoverTint", &UIButton::hoverTint)
                                 .With("pressedTint", &UIButton::pressedTint)
                                 .With("disabledTint", &UIButton::disabledTint)
                                 .Build();
    return type;
}

void UIButton::OnCreated() {
    // The field table writes mInteractable directly, so a button that starts out false still has
    // to switch its collider here.
    if (!mInteractable)
        SetInteractable(false);
}

void UIButton::SetInteractable(bool interactable) {
    mInteractable = interactable;
    if (const Handle<Collider> collider = gameObject().GetComponent<Collider>())
        collider->SetEnabled(interactable);
    ShowState();
}

Handle<UIWidget> UIButton::Target() const {
    return target ? target : gameObject().GetComponentInChildren<UIWidget>(true);
}

void UIButton::SetNormalSprite(const std::string& name) {
    if (const Handle<UISprite> sprite = Target().As<UISprite>())
        sprite->SetSpriteName(name);
    // With the old name forgotten, the next change of state does not put it back over the new one.
    mCoveredSprite.reset();
}

void UIButton::OnDisabled() {
    mHovered = mPressed = false;
    ShowState();
}

void UIButton::OnHover(bool over) {
    mHovered = over && IsEnabled();
    ShowState();
}

void UIButton::OnPress(bool pressed) {
    mPressed = pressed && IsEnabled();
    ShowState();
}

void UIButton::OnClick() {
    if (IsEnabled() && mInteractable)
        onClick.Invoke();
}

void UIButton::ShowState() {
    // The order ranks the states: a button both hovered and pressed looks pressed.
    if (!mInteractable)
        Show(disabledTint, disabledSprite);
    else if (mPressed)
        Show(pressedTint, pressedSprite);
    else if (mHovered)
        Show(hoverTint, hoverSprite);
    else
        Show(Color::White(), {});
}

void UIButton::Show(Color tint, const std::string& spriteName) {
    const Handle<UIWidget> widget = Target();
    if (widget)
        widget->SetTint(tint);
    const Handle<UISprite> sprite = widget.As<UISprite>();
    if (!sprite)
        return;
    // Going from hover sprite "b" to the pressed one, normal sprite "a" comes back first, so that
    // "a" is what gets saved below. Otherwise "b" would be kept as the normal name.
    if (mCoveredSprite)
        sprite->SetSpriteName(*std::exchange(mCoveredSprite, std::nullopt));
    if (!spriteName.empty()) {
        mCoveredSprite = sprite->SpriteName();
        sprite->SetSpriteName(spriteName);
    }
}

} // namespace peldram
