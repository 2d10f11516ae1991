/*
 * Implements type descriptors, whose field operations cover the whole chain of bases, and the
 * registry that finds descriptors by name.
 */
#include "platform/engine/objects/Type.h"

#include "core/Format.h"

#include <algorithm>

namespace peldram {

Type::Type(std::string_view fullName, const Type* base, Factory factory, std::vector<Field> fields)
    : mFullName(fullName), mBase(base), mFactory(factory), mFields(std::move(fields)) {}

std::unique_ptr<Object> Type::Create() const {
    if (!mFactory)
        throw std::runtime_error(Format("a {0} cannot be created by its type alone", Name()));
    return mFactory();
}

const Field* Type::FindField(std::string_view name) const {
    // A type's own fields come first, so one that repeats a base's name hides it.
    for (const Field& field : mFields) {
        if (field.name == name)
            return &field;
    }
    return mBase ? mBase->FindField(name) : nullptr;
}

void Type::CopyFields(const Object& from, Object& to, const ReferenceMap& references) const {
    // Base fields are copied first, so a derived setter runs after them and has the last word.
    if (mBase)
        mBase->CopyFields(from, to, references);
    for (const Field& field : mFields)
        field.copy(from, to, references);
}

void TypeRegistry::Add(const Type& type) {
    std::vector<const Type*>& types = Current().mTypes;
    // Stops at the first type already listed, since its bases were added along with it. Adding
    // Asset lists Asset, then Object; a later type derived from Asset adds nothing above itself.
    for (const Type* next = &type; next && std::ranges::find(types, next) == types.end(); next = next->Base())
        types.push_back(next);
}

const Type* TypeRegistry::Find(std::string_view name) {
    for (const Type* type : Current().mTypes) {
        if (type->FullName() == name || type->Name() == name)
            return type;
    }
    return nullptr;
}

} // namespace peldram
