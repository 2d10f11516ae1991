// Publishes host functions, properties and classes to the current state. RgsM or RgsClass opens a table for as long
// as the guard it returns lives, and FunctionX and PropertyX add to the table that is open.
//
// A host function is either `int(lua_State*)`, which works on the stack itself, or has ordinary parameters, which are
// read from positions 1, 2, ... with Get. A `T&` parameter is a host object that must be there, a `T*` one may be
// null, an OptionalArg is empty only when the caller left the argument out, and a std::optional is empty when the
// argument is not of its type. The result is pushed with Put; a tuple gives several results.
#pragma once

#include "script/bridge/Converters.h"
#include "script/bridge/SafeCall.h"

#include <tuple>
#include <utility>

namespace peldram::LuaRgsHelper {

// Closes a module or class by putting the stack back.
class [[nodiscard]] RgsModule {
public:
    explicit RgsModule(std::string_view name);

private:
    StackGuard mGuard;
};

class [[nodiscard]] RgsObject {
public:
    RgsObject(std::string_view name, const Type& type, const Type* base);

private:
    StackGuard mGuard;
};

// Pushes the table at a dotted global path, making what is missing. Throws when a part is something else.
void PushModule(std::string_view name);

inline RgsModule RgsM(std::string_view name) {
    return RgsModule(name);
}

template <class T>
RgsObject RgsClass(std::string_view name) {
    return RgsObject(name, T::StaticType(), nullptr);
}

// Objects of T also answer the members of the class of Base, whichever is registered first.
template <class T, class Base>
RgsObject RgsClass(std::string_view name) {
    static_assert(std::derived_from<T, Base>);
    return RgsObject(name, T::StaticType(), &Base::StaticType());
}

// Adds the function GetClassType, and lets scripts name the type.
void ClassType(const Type& type);

template <class T>
void ClassType() {
    ClassType(T::StaticType());
}

// Raises `usage` unless the call has exactly `count` arguments, and returns the count.
int ArgCheck(int count, std::string_view usage);

// What a function checks before it runs.
struct Checks {
    // The exact number of arguments, self included, and the script error for any other.
    int count = -1;
    std::string usage;
    // The script error when a first parameter of the form T& finds no object.
    std::string badSelf;
};

namespace detail {

void AddFunction(std::string_view name, HostFunction function);
void AddProperty(std::string_view name, HostFunction getter, HostFunction setter);

template <class Param>
decltype(auto) ReadArgument(int index, std::string_view badSelf) {
    using T = std::remove_cvref_t<Param>;
    if constexpr (std::derived_from<T, Object>)
        return index == 1 && !badSelf.empty() ? Require<T>(index, badSelf) : Require<T>(index);
    else
        return Get<T>(index);
}

template <class T>
int PutResults(const T& value) {
    return Put(value);
}

template <class... Ts>
int PutResults(const std::tuple<Ts...>& values) {
    return std::apply([](const auto&... each) { return Put(each...); }, values);
}

template <class Signature>
struct Adapter;

template <>
struct Adapter<std::function<int(lua_State*)>> {
    template <int, class F>
    static int Call(lua_State* L, const F& function, std::string_view) {
        return function(L);
    }
};

template <class Result, class... Params>
struct Adapter<std::function<Result(Params...)>> {
    // Braces read the arguments from left to right, so the first bad one is the one reported.
    template <int stride, std::size_t... i>
    static auto Read(std::index_sequence<i...>, [[maybe_unused]] std::string_view badSelf) {
        using Arguments = std::tuple<decltype(ReadArgument<Params>(0, {}))...>;
        return Arguments{ReadArgument<Params>(1 + i * stride, badSelf)...};
    }

    template <int stride, class F>
    static int Call(lua_State*, const F& function, std::string_view badSelf) {
        auto arguments = Read<stride>(std::index_sequence_for<Params...>(), badSelf);
        if constexpr (std::is_void_v<Result>) {
            std::apply(function, std::move(arguments));
            return 0;
        } else {
            return PutResults(std::apply(function, std::move(arguments)));
        }
    }
};

template <class F>
using AdapterOf = Adapter<decltype(std::function(std::declval<F>()))>;

} // namespace detail

// Either kind of host function as the first kind. Arguments lie `stride` positions apart.
template <int stride = 1, class F>
HostFunction Bind(F function) {
    if constexpr (std::is_null_pointer_v<F>)
        return nullptr;
    else
        return [function](lua_State* L) { return detail::AdapterOf<F>::template Call<stride>(L, function, {}); };
}

template <class F>
void FunctionX(std::string_view name, F function) {
    detail::AddFunction(name, Bind(std::move(function)));
}

template <class F>
void FunctionX(std::string_view name, Checks checks, F function) {
    detail::AddFunction(name, [checks = std::move(checks), function = std::move(function)](lua_State* L) {
        if (checks.count >= 0)
            ArgCheck(checks.count, checks.usage);
        return detail::AdapterOf<F>::template Call<1>(L, function, checks.badSelf);
    });
}

// Either accessor may be nullptr. The getter finds the object at position 1; the setter finds it there too, and the
// value at position 3.
template <class Getter, class Setter>
void PropertyX(std::string_view name, Getter getter, Setter setter) {
    detail::AddProperty(name, Bind(std::move(getter)), Bind<2>(std::move(setter)));
}

} // namespace peldram::LuaRgsHelper
