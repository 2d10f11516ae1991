/*
 * Lets scripts bind functions to an object's input events and change how it is shown. SetScript
 * reads the event with GetHandler, and SetHandler then fills the matching slot on the object's
 * VexaScriptListener or DragDropItem. RemoveScript takes the same path with an empty function, but
 * only where CanRemove agrees. The remaining functions act at once on the scene object, its widget
 * or its transform. Arguments are read by position with the object first, and the return value
 * counts the results left for the script.
 */
#include "ui/bindings/LuaToScriptObject.h"

#include "core/Format.h"
#include "core/Text.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/tween/Tweens.h"
#include "script/LuaRgsHelper.h"
#include "ui/R2UITools.h"
#include "ui/bindings/LuaToSceneObject.h"
#include "ui/input/DragDropItem.h"
#include "ui/input/VexaScriptListener.h"

#include <algorithm>
#include <limits>

namespace peldram {
namespace {

using namespace LuaRgsHelper;

// Scripts may give the numbers in place of the names, so the order is fixed.
enum class VexaScriptHandler : std::uint8_t {
    // Counting starts at 0, so "8" stands for OnDrag and "12" for OnTooltip. A new member belongs
    // at the end, and in kHandlers too.
    OnClick,
    OnPointerDown,
    OnPointerUp,
    OnSelect,
    OnUpdateSelect,
    OnPointerEnter,
    OnPointerExit,
    OnDragStart,
    OnDrag,
    OnDragStop,
    OnDragDropStart,
    OnDragDropRelease,
    OnTooltip,
};

using enum VexaScriptHandler;

constexpr EnumMember Member(std::string_view name, VexaScriptHandler handler) {
    return {name, static_cast<int>(handler)};
}

// A member left out here could still be given by its number, but not by its name.
constexpr EnumMember kHandlers[] = {
    Member("OnClick", OnClick),
    Member("OnPointerDown", OnPointerDown),
    Member("OnPointerUp", OnPointerUp),
    Member("OnSelect", OnSelect),
    Member("OnUpdateSelect", OnUpdateSelect),
    Member("OnPointerEnter", OnPointerEnter),
    Member("OnPointerExit", OnPointerExit),
    Member("OnDragStart", OnDragStart),
    Member("OnDrag", OnDrag),
    Member("OnDragStop", OnDragStop),
    Member("OnDragDropStart", OnDragDropStart),
    Member("OnDragDropRelease", OnDragDropRelease),
    Member("OnTooltip", OnTooltip),
};

// A member's name as it is written, or a text of digits for the member of that value. Nothing else is a handler: no
// blank around a name, no list of names and no sign. A value past the last member binds nothing, and one beyond the
// byte of the enumeration is no handler.
std::optional<VexaScriptHandler> ParseHandler(std::string_view name) {
    for (const EnumMember& member : kHandlers) {
        if (member.name == name)
            return static_cast<VexaScriptHandler>(member.value);
    }
    // The test for empty text is needed because all_of is true for no characters at all; without
    // it, "" would become 0, which is OnClick.
    if (name.empty() || !std::ranges::all_of(name, IsDigit))
        return std::nullopt;
    int value = 0;
    for (const char digit : name) {
        value = value * 10 + (digit - '0');
        // Tested after each digit, so a long text cannot overflow the int: "256" goes 2, 25, 256
        // and is refused. Leading zeros do no harm, as "008" gives 8.
        if (value > std::numeric_limits<std::uint8_t>::max())
            return std::nullopt;
    }
    return static_cast<VexaScriptHandler>(value);
}

// An argument that cannot be read as text throws the bare hint; an unknown name is quoted in front
// of it.
VexaScriptHandler GetHandler(int index) {
    const auto name = Get<std::optional<std::string_view>>(index);
    if (const std::optional<VexaScriptHandler> handler = name ? ParseHandler(*name) : std::nullopt)
        return *handler;
    constexpr std::string_view kHint = "a handler goes by its name, such as \"OnClick\", or its number";
    throw std::invalid_argument(name ? Format("\"{0}\" is no handler: {1}", *name, kHint) : std::string(kHint));
}

// The parameter types are deduced from the slot, so each event gets a delegate with its own
// signature and a new event needs no conversion code here.
template <class... Params>
void Fill(std::function<void(Params...)>& slot, const LuaFunction& function) {
    slot = MakeDelegateV<Params...>(function);
}

// An empty function empties the slot.
void SetHandler(GameObject& object, VexaScriptHandler handler, const LuaFunction& function) {
    // Each event has one slot, so a second function for the same event replaces the first.
    // Ordinary drags go to the listener, while the two DragDrop events go to the DragDropItem, and
    // an object can have both bound.
    switch (handler) {
    case OnClick:
        return Fill(VexaScriptListener::GetScript(object)->onClick, function);
    case OnPointerDown:
        return Fill(VexaScriptListener::GetScript(object)->onPress, function);
    case OnSelect:
        return Fill(VexaScriptListener::GetScript(object)->onSelect, function);
    case OnDragStart:
        return Fill(VexaScriptListener::GetScript(object)->onDragStart, function);
    case OnDrag:
        return Fill(VexaScriptListener::GetScript(object)->onDrag, function);
    case OnDragStop:
        return Fill(VexaScriptListener::GetScript(object)->onDragEnd, function);
    case OnTooltip:
        return Fill(VexaScriptListener::GetScript(object)->onTooltip, function);
    case OnDragDropStart:
        return Fill(DragDropItem::GetScript(object)->onDragDropStart, function);
    case OnDragDropRelease:
        return Fill(DragDropItem::GetScript(object)->onDragDropRelease, function);
    default:
        return;
    }
}

// Handlers for selecting, the start of a drag and the tooltip can be replaced but not removed.
bool CanRemove(const GameObject& object, VexaScriptHandler handler) {
    // The component must already be there, since without it there is no slot to empty.
    if (handler == OnDragDropStart || handler == OnDragDropRelease)
        return static_cast<bool>(object.GetComponent<DragDropItem>());
    return (handler == OnClick || handler == OnPointerDown || handler == OnDrag || handler == OnDragStop) &&
           object.GetComponent<VexaScriptListener>();
}

// The widget itself: here its scene object does not stand for it.
UIWidget& SelfWidget(std::string_view error) {
    if (!IsType<UIWidget>(1))
        Raise(error);
    return Require<UIWidget>(1);
}

} // namespace

int LuaToScriptObject::SetScript(lua_State*) {
    // The count includes the object, so the script itself writes two arguments.
    ArgCheck(3, "Usage: SetScript(\"type\", function)");
    GameObject& object = Require<GameObject>(1, "invalid self to method: LuaToScriptObject:SetScript");
    // A nil is refused here too, so a handler cannot be cleared by setting it to nil; that is what
    // RemoveScript is for.
    if (!IsType<LuaFunction>(3))
        Raise("Lua callback type must be LuaFunction!");
    SetHandler(object, GetHandler(2), Get<LuaFunction>(3));
    return 0;
}

int LuaToScriptObject::RemoveScript(lua_State*) {
    ArgCheck(2, "Usage: RemoveScript(\"type\")");
    GameObject& object = Require<GameObject>(1, "invalid self to method: LuaToScriptObject:RemoveScript");
    // The name is read before the check, so an unknown one throws, while a known handler that
    // cannot be removed is quietly left in place.
    const VexaScriptHandler handler = GetHandler(2);
    if (CanRemove(object, handler))
        SetHandler(object, handler, {});
    return 0;
}

int LuaToScriptObject::GetScript(lua_State*) {
    ArgCheck(2, "Usage: GetScript(\"type\")");
    return 0;
}

int LuaToScriptObject::GetName(lua_State*) {
    ArgCheck(1, "Usage: GetName()");
    return Put(Require<GameObject>(1, "invalid self to method: LuaToScriptObject:GetName").Name());
}

int LuaToScriptObject::SetVisible(lua_State*) {
    ArgCheck(2, "Usage: SetVisible(bool)");
    // Tests both arguments in one go, starting at position 1: a component, then a real bool.
    if (!CheckTypes<Component, bool>(1))
        Raise("invalid arguments to method: Component:SetVisible");
    R2UITools::SetActive(GetGameObject(1), Get<bool>(2));
    return 0;
}

int LuaToScriptObject::SetDrawAlpha(lua_State*) {
    ArgCheck(2, "Usage: SetDrawAlpha(bool)");
    SelfWidget("invalid arguments to method: Component:SetDrawAlpha").SetAlpha(Get<float>(2));
    return 0;
}

int LuaToScriptObject::SetBaseOnWidth(lua_State*) {
    UIWidget& widget = SelfWidget("invalid arguments to method: Component:SetBaseOnWidth");
    // The lock goes first, so that it is already in force when the width changes.
    widget.SetAspectLock(AspectLock::BasedOnWidth);
    widget.SetWidth(Get<int>(2));
    return 0;
}

int LuaToScriptObject::SetBaseOnHeight(lua_State*) {
    UIWidget& widget = SelfWidget("invalid arguments to method: Component:SetBaseOnHeight");
    // The counterpart of SetBaseOnWidth, with the height leading; here too the lock comes before
    // the size.
    widget.SetAspectLock(AspectLock::BasedOnHeight);
    widget.SetHeight(Get<int>(2));
    return 0;
}

int LuaToScriptObject::SetVexaDrawDepth(lua_State*) {
    // The depth is argument 2 and an optional child path argument 3. A path that finds nothing
    // throws, but an object that is found and has no widget is passed over.
    if (const Handle<UIWidget> widget = LuaToSceneObject::GetSelfComponent<UIWidget>(3))
        widget->SetDepth(Get<int>(2));
    return 0;
}

int LuaToScriptObject::ShakePosition(lua_State*) {
    constexpr int kVibrato = 10;
    constexpr float kRandomness = 90;
    // Arguments 3 and 4 are the strength along x and y. The z strength is 0, so the shake leaves
    // the object's depth alone.
    const Vector3 strength{Get<float>(3), Get<float>(4), 0};
    Tweens::ShakePosition(Require<Transform>(1), strength, Get<float>(2), kVibrato, kRandomness, false).SetSnapping();
    return 0;
}

} // namespace peldram
