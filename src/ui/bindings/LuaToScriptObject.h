// The methods that many script classes of UI objects share: event handlers, visibility, alpha, depth and size.
#pragma once

struct lua_State;

namespace peldram {

struct LuaToScriptObject {
    // (object, handler name, function). The names are those of VexaScriptHandler.
    static int SetScript(lua_State* L);
    static int RemoveScript(lua_State* L);
    // Checks its arguments and answers nothing.
    static int GetScript(lua_State* L);

    static int GetName(lua_State* L);
    static int SetVisible(lua_State* L);
    static int SetDrawAlpha(lua_State* L);
    // (widget, length). The other side follows in proportion, from then on.
    static int SetBaseOnWidth(lua_State* L);
    static int SetBaseOnHeight(lua_State* L);
    // (object, depth [, child path])
    static int SetVexaDrawDepth(lua_State* L);
    // (object, duration, x, y)
    static int ShakePosition(lua_State* L);
};

} // namespace peldram
