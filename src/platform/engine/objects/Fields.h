// Describes a class and its authored fields: what a template may set, and what instantiation copies.
//
//     const Type& Door::StaticType() {
//         static const Type type = Describe<Door, Component>("Door").With("width", &Door::mWidth).Build();
//         return type;
//     }
//
// A field is a bool, number, string, vector, colour, rectangle, enumeration, Handle or Strong; a std::vector or
// std::optional of those; or a record: a struct with `void VisitFields(auto visit) { visit("name", member); }`.
#pragma once

#include "core/Math.h"
#include "platform/engine/objects/Type.h"

#include <limits>
#include <optional>
#include <unordered_map>

namespace peldram {

// One authored value. Asking for a kind that it is not fails.
class FieldReader {
public:
    virtual bool IsNull() const = 0;
    virtual bool IsText() const = 0;
    virtual bool Bool() const = 0;
    virtual double Number() const = 0;
    virtual std::string Text() const = 0;
    virtual void ForEachElement(const std::function<void(const FieldReader&)>& visit) const = 0;
    virtual void ForEachMember(const std::function<void(std::string_view, const FieldReader&)>& visit) const = 0;
    // The scene object, component or asset that the value names.
    virtual Handle<Object> Reference(const Type& wanted) const = 0;
    // Throws an error that says where the value stands.
    [[noreturn]] virtual void Fail(std::string_view problem) const = 0;

protected:
    ~FieldReader() = default;
};

// While a tree is instantiated: which copy stands for which original.
class ReferenceMap {
public:
    void Add(Object& original, Object& copy) { mCopies.emplace(original, copy); }

    // A reference to something outside the tree stays as it is.
    template <class T>
    Handle<T> Remap(const Handle<T>& reference) const {
        const auto found = mCopies.find(reference);
        return found == mCopies.end() ? reference : found->second.template As<T>();
    }

private:
    std::unordered_map<Handle<Object>, Handle<Object>> mCopies;
};

void ReadField(const FieldReader& reader, bool& value);
void ReadField(const FieldReader& reader, float& value);
void ReadField(const FieldReader& reader, std::string& value);
// Arrays of numbers. Two will do for a Vector3, whose z then keeps its value.
void ReadField(const FieldReader& reader, Vector2& value);
void ReadField(const FieldReader& reader, Vector3& value);
void ReadField(const FieldReader& reader, Vector4& value);
void ReadField(const FieldReader& reader, Rect& value);
// "#rrggbb", "#rrggbbaa", or three or four numbers from 0 to 1.
void ReadField(const FieldReader& reader, Color& value);

std::int64_t ReadInteger(const FieldReader& reader, std::int64_t least, std::int64_t most);

namespace detail {

struct AnyFieldVisitor {
    void operator()(std::string_view, auto&) const {}
};

template <class T>
concept Record = requires(T record) {
    record.VisitFields(AnyFieldVisitor());
};

template <class T>
concept NamedEnum = requires {
    EnumNames<T>::kNames;
};

template <class T, template <class...> class Template>
constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
void ReadValue(const FieldReader& reader, T& value);

template <class T>
T ReadEnum(const FieldReader& reader) {
    if constexpr (NamedEnum<T>) {
        std::string names;
        for (const auto& [name, member] : EnumNames<T>::kNames) {
            if (reader.IsText() ? reader.Text() == name : reader.Number() == static_cast<double>(member))
                return member;
            names.append(" ").append(name);
        }
        reader.Fail("expected one of" + names);
        return {}; // GCC does not trust [[noreturn]] on a virtual call.
    } else {
        std::underlying_type_t<T> number{};
        ReadValue(reader, number);
        return static_cast<T>(number);
    }
}

template <Record T>
void ReadRecord(const FieldReader& reader, T& record) {
    reader.ForEachMember([&](std::string_view wanted, const FieldReader& member) {
        bool known = false;
        record.VisitFields([&](std::string_view name, auto& field) {
            if (name == wanted) {
                known = true;
                ReadValue(member, field);
            }
        });
        if (!known)
            member.Fail("unknown field");
    });
}

template <class T>
void ReadValue(const FieldReader& reader, T& value) {
    if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        value = static_cast<T>(ReadInteger(reader, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_enum_v<T>) {
        value = ReadEnum<T>(reader);
    } else if constexpr (kIs<T, Handle> || kIs<T, Strong>) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        value = reader.IsNull() ? Handle<Target>() : reader.Reference(Target::StaticType()).template As<Target>();
    } else if constexpr (kIs<T, std::vector>) {
        value.clear();
        reader.ForEachElement([&](const FieldReader& element) { ReadValue(element, value.emplace_back()); });
    } else if constexpr (kIs<T, std::optional>) {
        value.reset();
        if (!reader.IsNull())
            ReadValue(reader, value.emplace());
    } else if constexpr (Record<T>) {
        ReadRecord(reader, value);
    } else {
        ReadField(reader, value);
    }
}

template <class T>
void RemapValue(T& value, const ReferenceMap& references) {
    if constexpr (kIs<T, Handle> || kIs<T, Strong>) {
        value = references.Remap(value);
    } else if constexpr (kIs<T, std::vector>) {
        for (auto& element : value)
            RemapValue(element, references);
    } else if constexpr (kIs<T, std::optional>) {
        if (value)
            RemapValue(*value, references);
    } else if constexpr (Record<T>) {
        value.VisitFields([&](std::string_view, auto& field) { RemapValue(field, references); });
    }
}

} // namespace detail

template <class T, class Base>
class Describe {
public:
    explicit Describe(std::string_view fullName) : mFullName(fullName) {}

    template <class Value, class Owner>
    Describe& With(std::string_view name, Value Owner::*member) {
        return With(
            name, [member](const T& object) -> const Value& { return object.*member; },
            [member](T& object, Value value) { object.*member = std::move(value); });
    }

    // A field behind a getter and a setter. The setter runs before the component's created call.
    template <class Getter, class Setter>
    Describe& With(std::string_view name, Getter get, Setter set) {
        const auto read = [get, set](Object& object, const FieldReader& reader) {
            auto value = std::invoke(get, static_cast<const T&>(object));
            detail::ReadValue(reader, value);
            std::invoke(set, static_cast<T&>(object), std::move(value));
        };
        const auto copy = [get, set](const Object& from, Object& to, const ReferenceMap& references) {
            auto value = std::invoke(get, static_cast<const T&>(from));
            detail::RemapValue(value, references);
            std::invoke(set, static_cast<T&>(to), std::move(value));
        };
        mFields.push_back({name, read, copy});
        return *this;
    }

    Type Build() {
        static_assert(std::derived_from<T, Base>);
        Type::Factory factory = nullptr;
        if constexpr (std::is_default_constructible_v<T>)
            factory = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        return Type(mFullName, &Base::StaticType(), factory, std::move(mFields));
    }

private:
    std::string_view mFullName;
    std::vector<Field> mFields;
};

} // namespace peldram
