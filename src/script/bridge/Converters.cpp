/*
 * Carries numbers, text, enums, functions, types and host objects between host code and a script's
 * stack. Apart from PushElement, which is handed a state, the functions work on State(), so a
 * position refers to whichever state is current. Host objects come from Weak::GetObject and are
 * matched by class or through the GameObject that owns them. Depending on the function and its
 * safe flag, a failed read gives an empty value, logs, raises a script error or throws a host
 * exception.
 */
#include "script/bridge/Converters.h"

#include "core/Log.h"
#include "core/Text.h"
#include "script/bridge/SafeCall.h"

#include <charconv>

namespace peldram {

void ValueArray::PushElement(lua_State* L, std::size_t index) const {
    const SafeCall::GuardL guard(L);
    LuaRgsHelper::PutVarObject(values[index]);
}

namespace LuaRgsHelper {
namespace {

// Null stays null.
template <class T>
T* Cast(Object* object) {
    return object && object->GetType().DerivesFrom(T::StaticType()) ? static_cast<T*>(object) : nullptr;
}

GameObject* OwnerOf(Object* object) {
    if (GameObject* gameObject = Cast<GameObject>(object))
        return gameObject;
    Component* component = Cast<Component>(object);
    return component ? &component->gameObject() : nullptr;
}

std::optional<int> MemberValue(std::string_view name, EnumMembers members) {
    for (const auto& member : members) {
        if (member.name == name)
            return member.value;
    }
    return std::nullopt;
}

template <class T>
constexpr const char* kKeys = std::same_as<T, Color> ? "rgba" : "xyz";

// Holds only while T consists of nothing but floats, one for each key; a vector of two floats uses
// just the x and y of "xyz".
template <class T>
constexpr int kKeyCount = sizeof(T) / sizeof(float);

float& Part(Color& color, int i) {
    return *std::array{&color.r, &color.g, &color.b, &color.a}[i];
}

template <class Vector>
float& Part(Vector& vector, int i) {
    return vector[i];
}

} // namespace

void Raise(std::string_view message) {
    RaiseError(State(), message);
}

// In a method call the object fills position 1, so position 2 is reported as #1 and position 1 as
// a bad self. With no running function there is no name to give, and the position stays as passed.
void RaiseArgError(int position, std::string_view problem) {
    lua_State* L = State();
    lua_Debug frame{};
    if (!lua_getstack(L, 0, &frame))
        Raise(Format("bad argument #{0} ({1})", position, problem));
    lua_getinfo(L, "n", &frame);
    // Called as a method, the object is argument 0 to the script author.
    if (frame.namewhat && std::string_view(frame.namewhat) == "method" && --position == 0)
        Raise(Format("calling '{0}' on bad self ({1})", frame.name ? frame.name : "?", problem));
    Raise(Format("bad argument #{0} to '{1}' ({2})", position, frame.name ? frame.name : "?", problem));
}

void RgsError(bool safe, std::string_view message) {
    if (!safe)
        Raise(message);
    FWDebugUtil::LogError(message);
}

GameObject* GetGameObject(int index) {
    return OwnerOf(Weak::GetObject(index).engine);
}

Transform* GetTransform(int index) {
    // Methods of the transform itself are the common case, and are spared the walk through its owner.
    Object* object = Weak::GetObject(index).engine;
    // Types are compared by address, so this matches Transform exactly; an object of a derived
    // class goes through its owner.
    if (object && &object->GetType() == &Transform::StaticType())
        return static_cast<Transform*>(object);
    GameObject* owner = OwnerOf(object);
    return owner ? &owner->transform() : nullptr;
}

Component* GetComponent(int index, const Type& type) {
    Object* object = Weak::GetObject(index).engine;
    // The object itself wins when it fits, so a script holding the second of two like components
    // gets that one, not whichever the owner finds.
    if (object && object->GetType().DerivesFrom(type))
        return Cast<Component>(object);
    GameObject* owner = OwnerOf(object);
    return owner ? owner->GetComponent(type).Get() : nullptr;
}

bool IsType(int index, const Type& type) {
    const HostObject object = Weak::GetObject(index);
    return object && object.GetType().DerivesFrom(type);
}

HostObject GetObjectOfType(int index, const Type& type, bool safe) {
    const HostObject object = Weak::GetObject(index);
    if (!object || object.GetType().DerivesFrom(type))
        return object;
    const std::string problem = Format("Converter0: {0} expected, got {1}", type.Name(), object.GetType().Name());
    if (safe)
        throw std::invalid_argument(problem);
    RaiseArgError(1, problem);
}

void ThrowMissingObject(int index, const Type& type) {
    throw std::invalid_argument(Format("argument {0} is no {1}, or it has been destroyed", index, type.Name()));
}

void PutULong(std::uint64_t value) {
    // The largest value, 18446744073709551615, has exactly 20 digits; no terminator is needed
    // because the length is passed along.
    char digits[20];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    lua_pushlstring(State(), digits, end - digits);
}

std::uint64_t GetULong(int index) {
    // The exact type is tested because a large number turned into text may carry an exponent,
    // where ParseULong would stop early.
    if (lua_type(State(), index) == LUA_TSTRING)
        return ParseULong(Get<std::string_view>(index));
    // A negative number keeps its signed bit pattern: -1 becomes 18446744073709551615.
    return static_cast<std::uint64_t>(Truncate<std::int64_t>(lua_tonumber(State(), index)));
}

// Blanks are skipped between digits too: "1 2x3" gives 12, and a text that starts with a minus
// sign gives 0.
std::uint64_t ParseULong(std::string_view text) {
    std::uint64_t value = 0;
    for (const char c : text) {
        if (IsDigit(c))
            value = value * 10 + (c - '0');
        else if (c != ' ')
            break;
    }
    return value;
}

// List elements are combined with a bitwise or: with A as 1 and B as 4, "A, B" gives 5. A number
// is taken as it is, without a check that a member has that value.
std::optional<int> GetEnum(int index, EnumMembers members) {
    const int type = lua_type(State(), index);
    if (type == LUA_TNUMBER)
        return Get<int>(index);
    if (type != LUA_TSTRING)
        return std::nullopt;
    int flags = 0;
    for (const std::string_view element : Split(Get<std::string_view>(index), ',')) {
        std::optional<int> value = MemberValue(Trim(element), members);
        if (!value)
            value = ParseNumber<int>(element);
        if (!value)
            throw std::invalid_argument(Format("'{0}' is not a member of the enumeration", element));
        flags |= *value;
    }
    return flags;
}

// Narrower than GetEnum: a list such as "A, B" can be read there but fails here, so an optional
// enum comes out empty for it.
bool IsEnum(int index, EnumMembers members) {
    const int type = lua_type(State(), index);
    return type == LUA_TNUMBER || (type == LUA_TSTRING && MemberValue(Get<std::string_view>(index), members));
}

// The first member with the value gives the name. A value without one, such as 5 where the members
// are 1 and 4, goes out as the text "5".
void PutEnum(int value, EnumMembers members) {
    for (const auto& member : members) {
        if (member.value == value)
            return PushText(State(), member.name);
    }
    Put(std::to_string(value));
}

HostValue GetVarObject(int index) {
    switch (lua_type(State(), index)) {
    case LUA_TBOOLEAN:
        return Get<bool>(index);
    case LUA_TNUMBER:
        return Get<double>(index);
    case LUA_TSTRING:
        return Get<std::string>(index);
    case LUA_TFUNCTION:
        return Get<LuaFunction>(index);
    default:
        const HostObject object = Weak::GetObject(index);
        if (object.engine)
            return Handle<Object>(object.engine);
        if (object.plain)
            return LuaState::From(State()).Translator().Share(State(), index);
        return {};
    }
}

// Asked for GameObject, a component yields its owner; asked for a component class, a scene object
// yields its component. Other classes have to match by themselves.
HostValue GetVarObject(int index, const Type& type) {
    Object* related = nullptr;
    if (&type == &GameObject::StaticType())
        related = GetGameObject(index);
    else if (type.DerivesFrom(Component::StaticType()))
        related = GetComponent(index, type);
    if (related)
        return Handle<Object>(related);
    return IsType(index, type) ? GetVarObject(index) : HostValue();
}

void PutVarObject(const HostValue& value) {
    std::visit(
        []<class T>(const T& held) {
            if constexpr (std::same_as<T, std::monostate>)
                PutNil();
            else
                Put(held);
        },
        value);
}

template <class T>
T GetParts(int index) {
    T value{};
    if (!IsTable(index))
        return value;
    for (int i = 0; i < kKeyCount<T>; ++i) {
        const char key[] = {kKeys<T>[i], '\0'};
        lua_getfield(State(), index, key);
        // A missing or non-numeric key leaves the part at its default from T{}.
        if (IsType<float>(-1))
            Part(value, i) = Get<float>(-1);
        lua_pop(State(), 1);
    }
    return value;
}

template <class T>
void PutParts(T value) {
    lua_createtable(State(), 0, kKeyCount<T>);
    for (int i = 0; i < kKeyCount<T>; ++i) {
        Put(std::string_view(kKeys<T> + i, 1), Part(value, i));
        lua_rawset(State(), -3);
    }
}

// The header only declares these templates, so a further type needs its own lines here to link.
template Vector2 GetParts(int);
template Vector3 GetParts(int);
template Color GetParts(int);
template void PutParts(Vector2);
template void PutParts(Vector3);
template void PutParts(Color);

LuaFunction Converter<LuaFunction>::Get(int index, bool safe) {
    if (Check(index))
        return LuaFunction(State(), index);
    if (!IsNil(index))
        RgsError(safe, "Converter : bad function");
    // Reached for nil, and after a logged failure when safe is true. A position beyond the top is
    // not nil, so it counts as a failure.
    return {};
}

bool Converter<Type>::Check(int index) {
    if (lua_type(State(), index) == LUA_TSTRING)
        return LuaToAddonMgr::GetType(LuaRgsHelper::Get<std::string_view>(index)) != nullptr;
    return IsType<TypeObject>(index);
}

// Nil, numbers and tables give null without a message; an unknown name or a userdata that holds no
// type is reported.
const Type* Converter<Type>::Get(int index, bool safe) {
    const int kind = lua_type(State(), index);
    if (kind == LUA_TSTRING) {
        const std::string name = LuaRgsHelper::Get<std::string>(index);
        const Type* type = LuaToAddonMgr::GetType(name);
        if (!type)
            RgsError(safe, "bad type name : " + name);
        return type;
    }
    if (kind != LUA_TUSERDATA)
        return nullptr;
    const HostObject object = Weak::GetObject(index);
    if (const auto* type = dynamic_cast<const TypeObject*>(object.plain))
        return &type->Value();
    RgsError(safe, object ? Format("need Type, got {0}", object.GetType().Name()) : "null type");
    return nullptr;
}

void Converter<Type>::Put(const Type& type) {
    LuaState::From(State()).Translator().Push(State(), type);
}

} // namespace LuaRgsHelper
} // namespace peldram
