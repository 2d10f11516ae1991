/*
 * Gives scripts their UI functions and the frame class, and keeps the directory in which frames
 * can be found by name. That directory is the very table that holds the functions: CreateFrame
 * stores a frame's script object there under its name, and Unref removes it again. Frames
 * themselves are made, destroyed and bound to events by R2UI2DParent, to which the functions here
 * forward. The rest converts points through the canvas camera, reads the current pointer, takes
 * snapshots and sets up sorting against a widget.
 */
#include "ui/bindings/LuaToVexa.h"

#include "platform/engine/graphics/Camera.h"
#include "platform/toolkit/drawing/UIWidget.h"
#include "platform/toolkit/input/UICamera.h"
#include "script/LuaRgsHelper.h"
#include "ui/bindings/LuaToScriptObject.h"
#include "ui/effects/ScreenSnapshot.h"
#include "ui/effects/SortedBehavior.h"
#include "ui/frames/LuaCSFrame.h"
#include "ui/frames/R2UI2DParent.h"

namespace peldram {
namespace {

using namespace LuaRgsHelper;

// Empty when scripts have put something else in the table's place.
LuaTable Directory() {
    // The guard puts the Lua stack back on return; the table reference has been taken from the top
    // slot by then. The raw lookup bypasses any metatable set on the globals.
    const StackGuard guard(State());
    lua_pushstring(State(), LuaToVexa::libName);
    lua_rawget(State(), LUA_GLOBALSINDEX);
    return Get<LuaTable>(-1);
}

// An empty `self` is stored as nil, which in Lua deletes the key; Unref relies on this. Nameless
// frames are skipped, so they cannot be found through the directory.
void SetEntry(const std::string& name, const LuaRef& self) {
    const LuaTable directory = Directory();
    if (name.empty() || !directory)
        return;
    const StackGuard guard(State());
    // After the three pushes the directory lies at -3, where lua_rawset expects its table below
    // key and value.
    Put(directory, name, self);
    lua_rawset(State(), -3);
}

int CreateFrame(lua_State*) {
    ArgCheck(2, "Usage: CreateFrame(\"name\", \"prefab\")");
    // A second argument that is no game object gives nil instead of an error.
    if (!IsType<GameObject>(2))
        return PutNil();
    // A number is no name: such a frame is nameless, as one made from anything else but a text.
    const std::string name = Get<std::optional<LuaStringBuffer>>(1).value_or(LuaStringBuffer()).buffer;
    const Handle<LuaCSFrame> frame = R2UI2DParent::GetOrCreateFrame(name, GetGameObject(2));
    if (!frame)
        return PutNil();
    // Entered under the name before the script gets the frame, replacing whatever stood there.
    // Since names share the table with the functions, a frame called "GetTouchPos" would hide that
    // function.
    SetEntry(name, frame->Self());
    return Put(frame->Self());
}

// Anything but a text names no frame, a number included.
void DestroyFrame(const std::optional<LuaStringBuffer>& name) {
    if (name)
        R2UI2DParent::DestroyCSFrame(name->buffer);
}

// Fails without a canvas, and is null for an event camera that has no camera beside it.
Camera* CanvasCamera() {
    if (!R2UI2DParent::Current().VexaCamera)
        throw std::runtime_error("there is no UI camera; load a scene first");
    return R2UI2DParent::GetCamera().Get();
}

// The member pointer selects the direction, so one body serves both conversions. Without a camera
// the script receives no value at all, while a missing canvas raises CanvasCamera's error.
template <Vector3 (Camera::*map)(Vector3) const>
int MapPoint(lua_State*) {
    const Vector3 point = Get<Vector3>(1);
    const Camera* camera = CanvasCamera();
    return camera ? Put((camera->*map)(point)) : 0;
}

int GetTouchPos(lua_State*) {
    const Pointer* pointer = UICamera::CurrentPointer();
    return pointer ? Put(pointer->position) : 0;
}

int GetLastTouchPos(lua_State*) {
    const Pointer* pointer = UICamera::CurrentPointer();
    return pointer ? Put(pointer->lastPosition) : 0;
}

// Arguments are object, path, alpha, isolate and an optional camera. On success the script gets
// width and height; with no object, camera or picture it gets nothing.
int ScreenSnapshot(lua_State*) {
    GameObject* object = GetGameObject(1);
    if (!object)
        return 0;
    // A fifth argument replaces the canvas camera even when no camera is found on it: the call
    // then ends without a picture and does not fall back.
    Camera* camera = IsArg(5) ? GetComponent<Camera>(5) : CanvasCamera();
    const std::optional<Image> image = camera ? TakeSnapshot(*object, *camera, Get<bool>(4)) : std::nullopt;
    if (!image)
        return 0;
    const std::string path = Get<std::string>(2);
    try {
        // An empty picture, as from an object outside the screen, writes no file but still returns
        // its size.
        if (!image->IsEmpty())
            SaveSnapshot(*image, path, Get<bool>(3));
    } catch (const std::exception& e) {
        Raise("fail save file " + path + " : " + e.what());
    }
    return Put(image->Width(), image->Height());
}

// A stratum without a name comes back as its number in text form. SetFrameStrata does not accept
// such a number, so only named strata survive a round trip.
std::string GetFrameStrata(LuaCSFrame& frame) {
    for (const auto& [name, strata] : EnumNames<VexaFrameStrata>::kNames) {
        if (static_cast<int>(strata) == frame.GetFrameStrata())
            return std::string(name);
    }
    return std::to_string(frame.GetFrameStrata());
}

// The name must match exactly, including case; an unknown one throws and leaves the frame's
// stratum unchanged.
void SetFrameStrata(LuaCSFrame& frame, const std::string& wanted) {
    for (const auto& [name, strata] : EnumNames<VexaFrameStrata>::kNames) {
        if (name == wanted)
            return frame.SetFrameStrata(static_cast<int>(strata));
    }
    throw std::invalid_argument("there is no frame stratum \"" + wanted + '"');
}

} // namespace

void LuaToVexa::Register() {
    const auto scope = RgsM(libName);
    FunctionX("CreateFrame", CreateFrame);
    FunctionX("DestroyFrame", {1, "Usage: DestroyFrame(\"frameName\")"}, DestroyFrame);
    FunctionX("GetVexaParent", [] { return R2UI2DParent::Current().ParentCanvas; });
    FunctionX("SendVexaEvent", [](const std::string& name) { R2UI2DParent::CallOnEvent(name); });
    FunctionX("WorldToScreenPoint", MapPoint<&Camera::WorldToScreenPoint>);
    FunctionX("ScreenToWorldPoint", MapPoint<&Camera::ScreenToWorldPoint>);
    FunctionX("GetTouchPos", GetTouchPos);
    FunctionX("GetLastTouchPos", GetLastTouchPos);
    FunctionX("SetSortedBehavior", SetSortedBehavior);
    FunctionX("ScreenSnapshot", ScreenSnapshot);
}

// Must be given the object that is going away. If frame A was replaced by B under the same name,
// A's call finds B in the entry, sees that it differs and leaves it.
void LuaToVexa::Unref(const std::string& frameName, const LuaRef& self) {
    const LuaTable directory = Directory();
    if (!directory)
        return;
    const StackGuard guard(State());
    Put(directory, frameName);
    lua_rawget(State(), -2);
    if (Get<LuaRef>(-1) == self)
        SetEntry(frameName, {});
}

// The sorting component is added before the widget is looked up, so an object keeps it even if the
// second argument has no widget and nothing else is set.
int LuaToVexa::SetSortedBehavior(lua_State*) {
    SortedBehavior& sorted = *Require<GameObject>(1).GetOrAddComponent<SortedBehavior>();
    const Handle<UIWidget> widget = Require<GameObject>(2).GetComponent<UIWidget>();
    if (!widget)
        return 0;
    sorted.widgetInFrontOrder = widget;
    // Omitted arguments keep the component's present values. Calling with (object, widget, 5) sets
    // `adjust` to 5 and leaves the other four as they were.
    sorted.adjust = GetOr(3, sorted.adjust);
    sorted.adjustWhenLateUpdate = GetOr(4, sorted.adjustWhenLateUpdate);
    sorted.fixedRQ = GetOr(5, sorted.fixedRQ);
    sorted.particleLayer = GetOr(6, sorted.particleLayer);
    sorted.includedChildren = GetOr(7, sorted.includedChildren);
    return 0;
}

void LuaToFrame::Register() {
    const auto scope = RgsClass<LuaCSFrame, Component>("LuaCSFrame");
    // The expected count of 2 includes the frame itself, which a colon call passes first; the
    // script writes one argument.
    FunctionX("RegisterEvent",
              {2, "Usage: RegisterEvent(\"event\")", "invalid arguments to method: Frame:RegisterEvent"},
              [](LuaCSFrame& frame, const std::string& name) { R2UI2DParent::BindEventAndFrame(name, frame); });
    FunctionX("UnregisterEvent",
              {2, "Usage: UnregisterEvent(\"event\")", "invalid arguments to method: Frame:UnregisterEvent"},
              [](LuaCSFrame& frame, const std::string& name) { R2UI2DParent::RemoveEventAndFrame(name, frame); });
    FunctionX("GetName", LuaToScriptObject::GetName);
    FunctionX("GetFrameStrata", {.badSelf = "invalid arguments to method: Frame:GetFrameStrata"}, GetFrameStrata);
    FunctionX("SetFrameStrata",
              {2, "Usage: SetFrameStrata(\"Strata\")", "invalid arguments to method: Frame:SetFrameStrata"},
              SetFrameStrata);
    FunctionX("SetFrameLevel",
              {2, "Usage: SetFrameLevel(\"frameLevel\")", "invalid arguments to method: Frame:SetFrameLevel"},
              [](LuaCSFrame& frame, int level) { frame.SetFrameLevel(level); });
    FunctionX("GetFrameLevel", {.badSelf = "invalid arguments to method: Frame:GetFrameLevel"},
              [](LuaCSFrame& frame) { return frame.GetFrameLevel(); });
    // Visibility is a matter of order here: Hide sends the frame to the back, Show brings it to
    // the front at a depth, and IsShown reports the opposite of BACKGROUND().
    FunctionX("Hide", {1, "Usage: Hide()", "invalid arguments to method: Frame:Hide"},
              [](LuaCSFrame& frame) { frame.BringToBack(); });
    FunctionX("Show", {.badSelf = "invalid arguments to method: Frame:Show"},
              [](LuaCSFrame& frame, float depth) { frame.BringToFront(depth); });
    FunctionX("IsShown", {1, "Usage: IsShown()", "invalid arguments to method: Frame:IsShown"},
              [](LuaCSFrame& frame) { return !frame.BACKGROUND(); });
}

} // namespace peldram
