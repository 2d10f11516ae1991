// The script classes of the things that a player operates: "Button", "CheckButton", "InputField", "Slider" and
// "DragDropItem".
#pragma once

struct lua_State;

namespace peldram {

struct LuaToButton {
    static constexpr const char* TypeOfButton = "Button";

    static void Register();
};

struct LuaToCheckButton {
    static constexpr const char* TypeOfCheckButton = "CheckButton";

    static void Register();
};

struct LuaToInputField {
    static constexpr const char* TypeOfInputField = "InputField";

    static void Register();
};

struct LuaToSlider {
    static constexpr const char* TypeOfSlider = "Slider";

    static void Register();
};

struct LuaToDragDropItem {
    static constexpr const char* TypeOfDragDropItem = "DragDropItem";

    static void Register();
};

// Switches the collider of any object, for the classes that have no switch of their own.
struct LuaToInteractable {
    static int Enable(lua_State* L);
    static int Disable(lua_State* L);
};

} // namespace peldram
