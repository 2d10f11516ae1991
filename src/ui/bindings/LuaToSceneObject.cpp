/*
 * Gives scripts the position, child widgets, index and depth of scene objects. The widget getters
 * all end in PutSelected, which lets SelectChild pick the object or one of its children and then
 * returns the wanted component. NamedChildOrSelf is the stricter way for callers in other classes:
 * it takes only a path and throws when that leads nowhere. Arguments are read from the current
 * script state by position, with the object first.
 */
#include "ui/bindings/LuaToSceneObject.h"

#include "core/Log.h"
#include "platform/toolkit/controls/UISlider.h"
#include "platform/toolkit/images/UISprite.h"
#include "platform/toolkit/input/Collider.h"
#include "platform/toolkit/text/UILabel.h"
#include "script/LuaRgsHelper.h"
#include "ui/GameIndexComponent.h"
#include "ui/R2UITools.h"
#include "ui/images/VexaLazyTexture.h"

namespace peldram {
namespace {

using namespace LuaRgsHelper;

template <class T>
int PutSelected(GameObject& object) {
    const GameObject* target = LuaToSceneObject::SelectChild(object, 2);
    return target ? Put(target->GetComponent<T>()) : PutNil();
}

// The widget finders name themselves only when there is neither an object nor a child to look for; with a child but
// no object the failure is the host's.
template <class T>
int FindWidget(std::string_view nothingToFind) {
    // The raw Lua type counts, so a text such as "2" is a path and not an index. With neither
    // object nor child the finder's own message is raised; with "icon" but no object, Require
    // fails instead.
    const int child = lua_type(State(), 2);
    if (!Get<GameObject>(1) && child != LUA_TNUMBER && child != LUA_TSTRING)
        Raise(nothingToFind);
    return PutSelected<T>(Require<GameObject>(1));
}

// The depth is the z of the box collider's centre. Without a collider there is nothing to read,
// and setting it does nothing.
std::optional<float> GetColliderDepth(GameObject& object) {
    const Handle<BoxCollider> collider = object.GetComponent<BoxCollider>();
    return collider ? std::optional(collider->Center().z) : std::nullopt;
}

void SetColliderDepth(GameObject& object, float z) {
    // Only z changes; x and y of the centre are carried over.
    if (const Handle<BoxCollider> collider = object.GetComponent<BoxCollider>())
        collider->SetCenter({Vector2(collider->Center()), z});
}

} // namespace

int LuaToSceneObject::GO_SetPosition(lua_State*) {
    Transform& transform = Require<Transform>(1);
    // Without a fourth argument the old z stays: from (1, 2, 5), setting 3 and 4 gives (3, 4, 5).
    const float z = Get<std::optional<float>>(4).value_or(transform.LocalPosition().z);
    transform.SetLocalPosition({Get<float>(2), Get<float>(3), z});
    return 0;
}

int LuaToSceneObject::GO_GetPosition(lua_State*) {
    const Vector3 position = Require<Transform>(1).LocalPosition();
    return Put(position.x, position.y, position.z);
}

int LuaToSceneObject::GetVexaLazyTexture(lua_State*) {
    return PutSelected<VexaLazyTexture>(Self());
}

int LuaToSceneObject::GetFontString(lua_State*) {
    return FindWidget<UILabel>("Cann't find text arguments: Component:GetFontString");
}

int LuaToSceneObject::GetTexture(lua_State*) {
    return FindWidget<UISprite>("Cann't find texture arguments: GameObject:GetTexture");
}

int LuaToSceneObject::GetSlider(lua_State*) {
    return FindWidget<UISlider>("Cann't find texture arguments: GameObject:GetSlider");
}

void LuaToSceneObject::AddIndexProperty() {
    PropertyX(
        "GO_index", [](GameObject& object) { return GameIndexComponent::CheckArg(object)->gameId; },
        [](GameObject& object, int index) { GameIndexComponent::CheckArg(object)->gameId = index; });
}

void LuaToSceneObject::AddDepthProperty() {
    PropertyX("GO_depth", GetColliderDepth, SetColliderDepth);
}

GameObject* LuaToSceneObject::SelectChild(GameObject& go, int pos) {
    switch (lua_type(State(), pos)) {
    case LUA_TNUMBER: {
        const int index = Get<int>(pos);
        // Indices start at 0: of three children, 2 is the last and 3 gives null.
        return index < go.transform().ChildCount() ? &go.transform().GetChild(index).gameObject() : nullptr;
    }
    case LUA_TSTRING:
        return R2UIPrefs::GO_FindCall_X(go, Get<std::string_view>(pos)).Get();
    default:
        return &go;
    }
}

GameObject& LuaToSceneObject::Self() {
    return Require<GameObject>(1);
}

GameObject& LuaToSceneObject::NamedChildOrSelf(GameObject& go, int pos) {
    if (!IsArg(pos))
        return go;
    // A number reads as its text, as for every text argument; nil, a flag or a table read as no name.
    const std::string path = Get<std::string>(pos);
    // An empty name is only logged and falls back to the object itself, while a name that matches
    // no child throws below.
    if (path.empty()) {
        FWDebugUtil::LogError("bad arg {0}, need child name.", pos);
        return go;
    }
    const Handle<GameObject> child = R2UIPrefs::GO_FindCall_X(go, path);
    if (!child)
        throw std::invalid_argument(Format("\"{0}\" has no child \"{1}\"", go.Name(), path));
    return *child;
}

} // namespace peldram
