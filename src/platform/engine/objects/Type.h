// Run-time types: a name, a base, a factory and the authored fields. One descriptor serves object templates,
// instantiation, lookup by name and the scripts' metatables.
#pragma once

#include "core/Service.h"
#include "platform/engine/objects/Object.h"

#include <string_view>
#include <vector>

namespace peldram {

class FieldReader;
class ReferenceMap;

// Specialise to give an enumeration's members the names that templates and scripts use:
//     template <> struct EnumNames<Side> {
//         static constexpr std::pair<std::string_view, Side> kNames[] = {{"Left", Side::Left}, {"Right", Side::Right}};
//     };
template <class Enum>
struct EnumNames;

struct Field {
    std::string_view name;
    std::function<void(Object& object, const FieldReader& reader)> read;
    std::function<void(const Object& from, Object& to, const ReferenceMap& references)> copy;
};

class Type {
public:
    using Factory = std::unique_ptr<Object> (*)();

    // `fullName` is a literal and may carry a namespace, as in "CorvaneEngine.GameObject".
    Type(std::string_view fullName, const Type* base, Factory factory = nullptr, std::vector<Field> fields = {});
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    std::string_view FullName() const { return mFullName; }
    std::string_view Name() const { return mFullName.substr(mFullName.rfind('.') + 1); }
    const Type* Base() const { return mBase; }
    // True for the type itself too. The common answer, the type itself, is inlined: every call from a script asks.
    bool DerivesFrom(const Type& other) const { return this == &other || (mBase && mBase->DerivesFrom(other)); }

    bool CanCreate() const { return mFactory != nullptr; }
    std::unique_ptr<Object> Create() const;

    // These two take in the base types' fields.
    const Field* FindField(std::string_view name) const;
    void CopyFields(const Object& from, Object& to, const ReferenceMap& references) const;

private:
    std::string_view mFullName;
    const Type* mBase;
    Factory mFactory;
    std::vector<Field> mFields;
};

// The types that templates and scripts can name.
class TypeRegistry : public Service<TypeRegistry> {
public:
    // Adds the type and its bases.
    static void Add(const Type& type);

    template <class... T>
    static void Add() {
        (Add(T::StaticType()), ...);
    }

    // By name, with or without the namespace; null when unknown.
    static const Type* Find(std::string_view name);

private:
    std::vector<const Type*> mTypes;
};

} // namespace peldram
