// Everything a file of script bindings needs. Such a file is named LuaTo..., and reads like this:
//
//     using namespace LuaRgsHelper;
//
//     void LuaToDoor::Register() {
//         const auto scope = RgsClass<Door, Component>("Door");
//         FunctionX("Open", [](Door& door, OptionalArg<float> speed) { door.Open(speed.value_or(1)); });
//         FunctionX("GetSize", [](Door& door) { return std::tuple(door.width, door.height); });
//         FunctionX("Lock", {2, "Usage: Lock(key)", "invalid arguments to method: Door:Lock"},
//                   [](Door& door, const std::string& key) { return door.Lock(key); });
//         FunctionX("Knock", [](lua_State* L) { return Put(Require<Door>(1).Knock(lua_gettop(L) - 1)); });
//         PropertyX("color", [](Door& door) { return door.color; }, [](Door& door, Color c) { door.color = c; });
//     }
//
// app/HostLibraries.cpp lists the Register functions.
#pragma once

#include "script/bridge/Calls.h"
#include "script/bridge/Converters.h"
#include "script/bridge/LuaEventDelegate.h"
#include "script/bridge/LuaRgsTableX.h"
#include "script/bridge/Registration.h"
