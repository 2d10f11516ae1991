// How values cross between the host and the stack of the current state. Get<T> reads a position, Put pushes, and
// IsType<T> tells whether a position holds a T; each goes to Converter<T>, which a new type may specialise.
//
//   T                        Get gives                                  IsType accepts
//   bool                     script truth                               true and false
//   integers, float, double  the number, cut toward zero; else 0        numbers and numeric text
//   64-bit integers          a number or decimal text (Put gives text)  numbers and any text
//   string, string_view      text or a number's text; else empty        text and numbers
//   optional<T>              nothing unless IsType<T>                   as T
//   OptionalArg<T>           nothing only when left out; else as T      any argument, nil included
//   Vector2, Vector3, Color  the keys x, y, z or r, g, b, a             tables
//   enums with EnumNames     a number or member names (Put gives name)  numbers and member names
//   LuaFunction              empty for nil; raises for anything else    functions
//   LuaTable, LuaRgsTableX   empty unless a table                       tables
//   GameObject, components   a pointer, from the object or any part     that very class
//   other host objects       a pointer; raises for another class        that very class
//   Type                     a pointer, from a type or its name         types and their names
#pragma once

#include "core/Math.h"
#include "core/Numbers.h"
#include "platform/binding/Guard.h"
#include "platform/binding/LuaState.h"
#include "platform/engine/scene/GameObject.h"
#include "script/LuaToAddonMgr.h"
#include "script/bridge/HostValue.h"
#include "script/bridge/Weak.h"

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace peldram::LuaRgsHelper {

inline lua_State* State() {
    return LuaToAddonMgr::m_L;
}

// Raises a script error with exactly this text.
[[noreturn]] void Raise(std::string_view message);
// Lua's own argument error, which names the function as the script called it, without a position in front.
[[noreturn]] void RaiseArgError(int position, std::string_view problem);
// Logs the message when `safe`, and raises it otherwise.
void RgsError(bool safe, std::string_view message);

// An explicit nil is an argument; a position beyond the top is neither an argument nor nil.
inline bool IsArg(int index) {
    return lua_type(State(), index) != LUA_TNONE;
}

inline bool IsNil(int index) {
    return lua_type(State(), index) == LUA_TNIL;
}

inline bool IsTable(int index) {
    return lua_type(State(), index) == LUA_TTABLE;
}

inline int PutNil() {
    lua_pushnil(State());
    return 1;
}

// A scene object and any of its components stand for each other. Null for anything else.
GameObject* GetGameObject(int index);
Transform* GetTransform(int index);
Component* GetComponent(int index, const Type& type);

template <std::derived_from<Component> T>
T* GetComponent(int index) {
    return static_cast<T*>(GetComponent(index, T::StaticType()));
}

// Whether the position holds a host object of that type or of one derived from it.
bool IsType(int index, const Type& type);
// The host object at the position, if any. One of another class is an argument error, or with `safe` an exception.
HostObject GetObjectOfType(int index, const Type& type, bool safe);

// A script number cannot hold every 64-bit integer, so they travel as the decimal text of their unsigned pattern.
void PutULong(std::uint64_t value);
std::uint64_t GetULong(int index);
// Skips blanks, wraps on overflow, and stops at the first other byte that is no digit.
std::uint64_t ParseULong(std::string_view text);

struct EnumMember {
    std::string_view name;
    int value;
};

using EnumMembers = std::span<const EnumMember>;

// Nothing unless the value is a number or a text. Throws for a text that is not a list of names and numbers.
std::optional<int> GetEnum(int index, EnumMembers members);
bool IsEnum(int index, EnumMembers members);
void PutEnum(int value, EnumMembers members);

// The value in its natural host form: every number is a double, and a table is nil.
HostValue GetVarObject(int index);
// What Get would find for a class that is known only at run time, and nil for an object of another class.
HostValue GetVarObject(int index, const Type& type);
void PutVarObject(const HostValue& value);

// Has Get, Put and Check; and SafeGet, where Get can report a failure.
template <class T>
struct Converter;

template <class T>
decltype(auto) Get(int index) {
    return Converter<T>::Get(index);
}

// For an optional argument: the fallback only when the caller passed nothing at that position, not even nil.
template <class T>
T GetOr(int index, T fallback) {
    return IsArg(index) ? Get<T>(index) : fallback;
}

// Logs where Get would fail.
template <class T>
decltype(auto) SafeGet(int index) {
    if constexpr (requires { Converter<T>::SafeGet(index); })
        return Converter<T>::SafeGet(index);
    else
        return Get<T>(index);
}

// A host object that must be there; `error` is the script error otherwise.
template <class T>
T& Require(int index, std::string_view error) {
    T* object = Get<T>(index);
    if (!object)
        Raise(error);
    return *object;
}

[[noreturn]] void ThrowMissingObject(int index, const Type& type);

// The same, failing as a host exception that names the position and the type.
template <class T>
T& Require(int index) {
    T* object = Get<T>(index);
    if (!object)
        ThrowMissingObject(index, T::StaticType());
    return *object;
}

// Returns how many values it pushed, so that a host function can end with `return Put(x, y)`.
template <class... Ts>
int Put(const Ts&... values) {
    (Converter<std::decay_t<const Ts>>::Put(values), ...);
    return sizeof...(Ts);
}

template <class T>
bool IsType(int index) {
    return Converter<T>::Check(index);
}

// IsType on consecutive positions.
template <class... Ts>
bool CheckTypes(int begin) {
    return (IsType<Ts>(begin++) && ...);
}

template <>
struct Converter<bool> {
    static bool Check(int index) { return lua_isboolean(State(), index); }
    static bool Get(int index) { return lua_toboolean(State(), index); }
    static void Put(bool value) { lua_pushboolean(State(), value); }
};

template <class T>
requires(std::floating_point<T> || (std::integral<T> && sizeof(T) <= 4)) struct Converter<T> {
    static bool Check(int index) { return lua_isnumber(State(), index); }
    static void Put(T value) { lua_pushnumber(State(), static_cast<lua_Number>(value)); }

    // Narrow integers keep the low bits of the 32-bit value.
    static T Get(int index) {
        const lua_Number number = lua_tonumber(State(), index);
        if constexpr (std::floating_point<T>)
            return static_cast<T>(number);
        else if (std::is_unsigned_v<T> && number >= 0)
            return static_cast<T>(Truncate<std::uint32_t>(number));
        else
            return static_cast<T>(Truncate(number));
    }
};

template <class T>
requires(std::integral<T> && sizeof(T) == 8) struct Converter<T> {
    static bool Check(int index) { return lua_isstring(State(), index); }
    static T Get(int index) { return static_cast<T>(GetULong(index)); }
    static void Put(T value) { PutULong(static_cast<std::uint64_t>(value)); }
};

// A string_view is good while the value is on the stack.
template <class T>
requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct Converter<T> {
    static bool Check(int index) { return lua_isstring(State(), index); }
    static T Get(int index) { return T(ToText(State(), index).value_or("")); }
    static void Put(std::string_view text) { PushText(State(), text); }
};

template <>
struct Converter<const char*> {
    static void Put(const char* text) { lua_pushstring(State(), text); }
};

// Bytes, where a number will not do for a string.
struct LuaStringBuffer {
    std::string buffer;
};

template <>
struct Converter<LuaStringBuffer> {
    static bool Check(int index) { return lua_type(State(), index) == LUA_TSTRING; }
    static LuaStringBuffer Get(int index) { return {Converter<std::string>::Get(index)}; }
    static void Put(const LuaStringBuffer& value) { PushText(State(), value.buffer); }
};

// An argument that the caller may leave out. It is empty only then: nil or a value of another type is an argument all
// the same, and reads as T reads it (a number 0, a flag false). OptionalArg<std::optional<T>> tells a value that reads
// as none, such as nil for a text, from one that was left out.
template <class T>
struct OptionalArg : std::optional<T> {
    using std::optional<T>::optional;
};

template <class T>
struct Converter<OptionalArg<T>> {
    static bool Check(int index) { return IsArg(index); }

    static OptionalArg<T> Get(int index) {
        if (!IsArg(index))
            return std::nullopt;
        return OptionalArg<T>(std::in_place, LuaRgsHelper::Get<T>(index));
    }
};

// Empty unless the value is a T: for an argument that counts only then ("z stays unless it is a number"), and for a
// text that may be none. An argument that is merely optional is an OptionalArg.
template <class T>
struct Converter<std::optional<T>> {
    static bool Check(int index) { return IsType<T>(index); }

    static std::optional<T> Get(int index) {
        if constexpr (std::floating_point<T>) {
            // Anything but a number reads as 0, so any other value needs no second look; optional coordinates are
            // read in every move.
            const lua_Number number = lua_tonumber(State(), index);
            if (number != 0 || Check(index))
                return static_cast<T>(number);
            return std::nullopt;
        }
        return Check(index) ? std::optional<T>(Converter<T>::Get(index)) : std::nullopt;
    }

    static void Put(const std::optional<T>& value) {
        if (value)
            Converter<T>::Put(*value);
        else
            PutNil();
    }
};

// A vector or a colour as a table. A missing key reads 0, and a missing alpha 1.
template <class T>
T GetParts(int index);
template <class T>
void PutParts(T value);

template <class T>
requires std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Color>
struct Converter<T> {
    static bool Check(int index) { return IsTable(index); }
    static T Get(int index) { return GetParts<T>(index); }
    static void Put(const T& value) { PutParts(value); }
};

template <class T>
requires std::is_enum_v<T>
struct Converter<T> {
    static constexpr auto kMembers = [] {
        std::array<EnumMember, std::size(EnumNames<T>::kNames)> members{};
        auto next = members.begin();
        for (const auto& [name, value] : EnumNames<T>::kNames)
            *next++ = {name, static_cast<int>(value)};
        return members;
    }();

    static bool Check(int index) { return IsEnum(index, kMembers); }
    static T Get(int index) { return static_cast<T>(GetEnum(index, kMembers).value_or(0)); }
    static void Put(T value) { PutEnum(static_cast<int>(value), kMembers); }

    static T SafeGet(int index) {
        try {
            return Get(index);
        } catch (const std::exception& e) {
            RgsError(true, std::string("ConverterE : ") + e.what());
            return T{};
        }
    }
};

template <>
struct Converter<LuaFunction> {
    static bool Check(int index) { return lua_isfunction(State(), index); }
    static LuaFunction Get(int index, bool safe = false);
    static LuaFunction SafeGet(int index) { return Get(index, true); }
    static void Put(const LuaFunction& function) { function.Push(State()); }
};

// For a function argument that may be left out: like Get<LuaFunction>, but a missing one reads as nil does.
inline LuaFunction GetOptionalFunction(int index) {
    return GetOr(index, LuaFunction());
}

template <>
struct Converter<LuaTable> {
    static bool Check(int index) { return IsTable(index); }
    static LuaTable Get(int index) { return Check(index) ? LuaTable(State(), index) : LuaTable(); }
    static void Put(const LuaTable& table) { table.Push(State()); }
};

// Any script value, kept as it is.
template <>
struct Converter<LuaRef> {
    static bool Check(int index) { return IsArg(index); }
    static LuaRef Get(int index) { return Check(index) ? LuaRef(State(), index) : LuaRef(); }
    static void Put(const LuaRef& value) { value.Push(State()); }
};

template <>
struct Converter<HostValue> {
    static bool Check(int index) { return IsArg(index); }
    static HostValue Get(int index) { return GetVarObject(index); }
    static void Put(const HostValue& value) { PutVarObject(value); }
};

template <>
struct Converter<Type> {
    static bool Check(int index);
    static const Type* Get(int index, bool safe = false);
    static const Type* SafeGet(int index) { return Get(index, true); }
    static void Put(const Type& type);
};

template <std::derived_from<Object> T>
struct Converter<T> {
    static bool Check(int index) { return IsType(index, T::StaticType()); }
    static void Put(const T& object) { Weak::Push(const_cast<T*>(&object)); }
    static T* SafeGet(int index) { return Get(index, true); }

    static T* Get(int index, [[maybe_unused]] bool safe = false) {
        if constexpr (std::same_as<T, GameObject>)
            return GetGameObject(index);
        else if constexpr (std::same_as<T, Transform>)
            return GetTransform(index);
        else if constexpr (std::derived_from<T, Component>)
            return GetComponent<T>(index);
        else
            return static_cast<T*>(GetObjectOfType(index, T::StaticType(), safe).engine);
    }
};

// Put takes a plain object by its shared_ptr.
template <std::derived_from<PlainObject> T>
struct Converter<T> {
    static bool Check(int index) { return IsType(index, T::StaticType()); }
    static T* SafeGet(int index) { return Get(index, true); }

    static T* Get(int index, bool safe = false) {
        return dynamic_cast<T*>(GetObjectOfType(index, T::StaticType(), safe).plain);
    }
};

template <std::derived_from<PlainObject> T>
struct Converter<std::shared_ptr<T>> {
    static void Put(const std::shared_ptr<T>& object) { Weak::Push(object); }
};

template <class T>
struct Converter<T*> {
    using Pointee = Converter<std::remove_const_t<T>>;

    static bool Check(int index) { return Pointee::Check(index); }
    static T* Get(int index) { return Pointee::Get(index); }

    static void Put(T* object) {
        if (object)
            Pointee::Put(*object);
        else
            PutNil();
    }
};

template <class T>
struct Converter<Handle<T>> {
    static bool Check(int index) { return IsType<T>(index); }
    static Handle<T> Get(int index) { return Converter<T>::Get(index); }
    static void Put(const Handle<T>& handle) { Weak::Push(handle.Get()); }
};

template <class T>
struct Converter<Strong<T>> : Converter<Handle<T>> {};

} // namespace peldram::LuaRgsHelper
