// What the script class of scene objects shares with the widget classes, which publish it under names of their own.
// Argument 1 is a scene object or any of its components.
#pragma once

#include "platform/engine/scene/GameObject.h"

struct lua_State;

namespace peldram {

struct LuaToSceneObject {
    // (object, x, y [, z])
    static int GO_SetPosition(lua_State* L);
    static int GO_GetPosition(lua_State* L);

    // (object [, child]): that widget of the object which SelectChild chooses, or nil.
    static int GetVexaLazyTexture(lua_State* L);
    static int GetFontString(lua_State* L);
    static int GetTexture(lua_State* L);
    static int GetSlider(lua_State* L);

    // These add GO_index and GO_depth to the class that is being registered.
    static void AddIndexProperty();
    static void AddDepthProperty();

    // By the argument at `pos`: a number is a child's index, a text is a path, and anything else means the object
    // itself. Null when there is no such child; a negative index throws.
    static GameObject* SelectChild(GameObject& go, int pos);

    // The component of the descendant whose path is the argument at `pos`, or without one the object's own. A path that
    // finds nothing throws.
    template <class T>
    static Handle<T> GetComponent(GameObject& go, int pos) {
        return NamedChildOrSelf(go, pos).GetComponent<T>();
    }

    template <class T>
    static Handle<T> GetSelfComponent(int pos) {
        return GetComponent<T>(Self(), pos);
    }

private:
    static GameObject& Self();
    static GameObject& NamedChildOrSelf(GameObject& go, int pos);
};

} // namespace peldram
