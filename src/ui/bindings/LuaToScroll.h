// What scripts see of scrolling: the global table ScrollView, which finds a view's content, and the classes of that
// content.
#pragma once

struct lua_State;

namespace peldram {

struct LuaToScrollView {
    static constexpr const char* TypeOfScrollView = "ScrollView";

    static void Register();
};

// The script class ScrollEndless: a ring of slots.
struct LuaToScrollEndless {
    static constexpr const char* TypeOfScrollEndless = "ScrollEndless";

    static void Register();
};

// The script class ScrollSurface: one slot of a ring.
struct LuaToScrollSurface {
    static constexpr const char* TypeOfScrollSurface = "ScrollSurface";

    static void Register();
};

// The script class ScrollObjects: a list that moves as a whole.
struct LuaToScrollObjects {
    static constexpr const char* TypeOfScrollObjects = "ScrollObjects";

    static void Register();

    // Not part of the class. They take a list; the second also an index from 0, and gives nil where there is no cell.
    static int GetCellCount(lua_State* L);
    static int GetCell(lua_State* L);
};

} // namespace peldram
