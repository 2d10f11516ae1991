/*
 * Publishes five kinds of control to scripts. Each Register opens its class with RgsClass and
 * holds the returned scope while the calls below it add functions and properties, so the shared
 * Add helpers belong inside such a scope. Most functions are lambdas that receive the control and
 * its values already converted. The property lambdas without parameters and the plain handlers
 * read the script's arguments by position instead. Nothing is stored here: every call acts on the
 * control it was given.
 */
#include "ui/bindings/LuaToControls.h"

#include "platform/toolkit/controls/UIButton.h"
#include "platform/toolkit/controls/UIInputField.h"
#include "platform/toolkit/controls/UISlider.h"
#include "platform/toolkit/controls/UIToggle.h"
#include "platform/toolkit/images/UISprite.h"
#include "script/LuaRgsHelper.h"
#include "ui/bindings/LuaToSceneObject.h"
#include "ui/bindings/LuaToScriptObject.h"
#include "ui/input/DragDropItem.h"

namespace peldram {
namespace {

using namespace LuaRgsHelper;

// The caller puts the class name in front, with a colon for methods and usually a dot for
// properties, as in "invalid arguments to method: Button:Enable".
std::string BadSelf(std::string_view member) {
    return "invalid arguments to method: " + std::string(member);
}

// Enable and Disable, for a control that has a switch of its own.
template <class Control, class Switch>
void AddSwitch(const std::string& className, Switch set) {
    // The lambda copies the member pointer, because scripts call it after AddSwitch has returned.
    // The count of 1 is the control itself, which a method call passes as its first argument.
    FunctionX("Enable", {1, "Usage: Enable(\"void\")", BadSelf(className + ":Enable")},
              [set](Control& control) { (control.*set)(true); });
    FunctionX("Disable", {1, "Usage: Disable(\"void\")", BadSelf(className + ":Disable")},
              [set](Control& control) { (control.*set)(false); });
}

// Kept apart from the visibility group because a slider takes only that group and a drag item only
// this one.
void AddHandlerFunctions() {
    FunctionX("SetScript", LuaToScriptObject::SetScript);
    FunctionX("GetScript", LuaToScriptObject::GetScript);
}

void AddVisibilityAndFinders() {
    FunctionX("SetVisible", LuaToScriptObject::SetVisible);
    FunctionX("GetFontString", LuaToSceneObject::GetFontString);
    FunctionX("GetTexture", LuaToSceneObject::GetTexture);
}

// What buttons and check buttons have in common. Input fields take the first two groups directly,
// and so get no lazy texture, index or depth.
void AddButtonMembers() {
    AddHandlerFunctions();
    AddVisibilityAndFinders();
    FunctionX("GetLazyTexture", LuaToSceneObject::GetVexaLazyTexture);
    LuaToSceneObject::AddIndexProperty();
    LuaToSceneObject::AddDepthProperty();
}

// Looked up anew on each access to the property, so a wrong first argument raises this message for
// reading and writing alike.
UIInputField& SelfField() {
    return Require<UIInputField>(1, "invalid arguments to method: InputField.text");
}

UISlider& SelfSlider() {
    return Require<UISlider>(1, "invalid arguments to method: Slider.value");
}

// Has the plain form of a Lua function: the 0 says that no result is left for the script.
int SetValueHandler(lua_State*) {
    EventDelegate_Set(Require<UISlider>(1, "invalid arguments to method: Slider.OnValueChanged").onChange);
    return 0;
}

// The pointer to member lets one helper serve each bool of the item. Both lambdas copy the pointer
// and the message, since they outlive this call. The new value is argument 3, after the object and
// the property's name, as in Lua's __newindex.
void AddItemFlag(const std::string& name, bool DragDropItem::*flag) {
    const std::string badSelf = BadSelf("DragDropItem." + name);
    PropertyX(
        name, [=] { return Require<DragDropItem>(1, badSelf).*flag; },
        [=] { Require<DragDropItem>(1, badSelf).*flag = Get<bool>(3); });
}

// A missing item reads as no value, and SetItemInteractable ignores it, whereas the flags of
// AddItemFlag insist on an item through Require.
std::optional<bool> IsItemInteractable(DragDropItem* item) {
    return item ? std::optional(item->IsInteractable()) : std::nullopt;
}

void SetItemInteractable(DragDropItem* item, bool interactable) {
    if (item)
        item->SetInteractable(interactable);
}

} // namespace

void LuaToButton::Register() {
    const auto scope = RgsClass<UIButton, Component>(TypeOfButton);
    FunctionX("SetNormalTexture", {2, "Usage: SetNormalTexture(\"path\")", BadSelf("Button:SetNormalTexture")},
              [](UIButton& button, const std::string& sprite) { button.SetNormalSprite(sprite); });
    FunctionX("SetHighlightTexture", {2, "Usage: SetHighlightTexture(\"path\")", BadSelf("Button:SetHighlightTexture")},
              [](UIButton& button, const std::string& sprite) { button.hoverSprite = sprite; });
    FunctionX("SetPressedTexture", {2, "Usage: SetPressedTexture(\"path\")", BadSelf("Button:SetPressedTexture")},
              [](UIButton& button, const std::string& sprite) { button.pressedSprite = sprite; });
    // Each control is switched by its own setter: SetInteractable for a button, SetEnabled for
    // check buttons and input fields.
    AddSwitch<UIButton>(TypeOfButton, &UIButton::SetInteractable);
    AddButtonMembers();
}

void LuaToCheckButton::Register() {
    const auto scope = RgsClass<UIToggle, Component>(TypeOfCheckButton);
    FunctionX("GetChecked", {1, "Usage: GetChecked()", BadSelf("CheckButton:GetChecked")},
              [](UIToggle& toggle) { return toggle.Value(); });
    FunctionX("SetChecked", {.badSelf = BadSelf("CheckButton:SetChecked")},
              [](UIToggle& toggle, bool checked) { toggle.SetValue(checked); });
    // The mark is held as a more general type, so a mark that is no sprite comes out of the cast
    // as an empty handle.
    FunctionX("GetCheckedTexture", {1, "Usage: GetCheckedTexture()", BadSelf("CheckButton:GetCheckedTexture")},
              [](UIToggle& toggle) { return toggle.checkMark.As<UISprite>(); });
    AddSwitch<UIToggle>(TypeOfCheckButton, &UIToggle::SetEnabled);
    AddButtonMembers();
}

void LuaToInputField::Register() {
    const auto scope = RgsClass<UIInputField, Component>(TypeOfInputField);
    FunctionX("GetTextField", {.badSelf = BadSelf("InputField:GetTextField")},
              [](UIInputField& field) { return field.Label(); });
    AddSwitch<UIInputField>(TypeOfInputField, &UIInputField::SetEnabled);
    AddHandlerFunctions();
    AddVisibilityAndFinders();
    PropertyX(
        "text", [] { return SelfField().Value(); }, [] { SelfField().SetValue(Get<std::string_view>(3)); });
}

void LuaToSlider::Register() {
    const auto scope = RgsClass<UISlider, Component>(TypeOfSlider);
    AddVisibilityAndFinders();
    // The slider's switch goes through the scene object, not through UISlider, which is why
    // AddSwitch is not used here.
    FunctionX("Enable", LuaToInteractable::Enable);
    FunctionX("Disable", LuaToInteractable::Disable);
    PropertyX(
        "value", [] { return SelfSlider().Value(); }, [] { SelfSlider().SetValue(Get<float>(3)); });
    // With no getter, a script can assign the handler but not read it back.
    PropertyX("OnValueChanged", nullptr, SetValueHandler);
}

void LuaToDragDropItem::Register() {
    const auto scope = RgsClass<DragDropItem, Component>(TypeOfDragDropItem);
    AddHandlerFunctions();
    FunctionX("RecycleStation", {.badSelf = BadSelf("DragDropItem.RecycleStation")},
              [](DragDropItem& item) { item.RecycleStation(); });
    FunctionX("SnapToStation", {.badSelf = BadSelf("DragDropItem.SnapToStation")},
              [](DragDropItem& item, Vector3 point, bool constraint) { item.SnapToStation(point, constraint); });
    PropertyX("interactable", IsItemInteractable, SetItemInteractable);
    AddItemFlag("StayWhenRelease", &DragDropItem::StayWhenRelease);
    AddItemFlag("StayDragFree", &DragDropItem::StayDragFree);
    // With no setter this is read-only: scripts can ask whether the item is staying but not change
    // it.
    PropertyX(
        "Staying", [] { return Require<DragDropItem>(1, BadSelf("DragDropItem.Staying")).Staying(); }, nullptr);
    LuaToSceneObject::AddIndexProperty();
    LuaToSceneObject::AddDepthProperty();
}

// The switch sits in an InteractableComponent of the scene object, so this pair needs no
// particular control and any class can publish it.
int LuaToInteractable::Enable(lua_State*) {
    InteractableComponent::CheckArg(Require<GameObject>(1))->SetInteractable(true);
    return 0;
}

int LuaToInteractable::Disable(lua_State*) {
    InteractableComponent::CheckArg(Require<GameObject>(1))->SetInteractable(false);
    return 0;
}

} // namespace peldram
