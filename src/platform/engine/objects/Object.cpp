/*
 * Builds the two root type descriptors and hands creation and destruction of objects to whichever
 * ObjectTable is current, which does the actual work.
 */
#include "platform/engine/objects/Object.h"

#include "platform/engine/objects/Fields.h"
#include "platform/engine/objects/ObjectTable.h"
#include "platform/engine/objects/StaticObjects.h"

namespace peldram {

const Type& Object::StaticType() {
    // The null base ends every walk up a chain of types, and without a factory Type::Create throws
    // for this one.
    static const Type type("CorvaneEngine.Object", nullptr);
    return type;
}

const Type& Asset::StaticType() {
    static const Type type("CorvaneEngine.Asset", &Object::StaticType());
    return type;
}

void Object::Destroy() {
    ObjectTable::Current().DestroyLater(*this);
}

void Object::DestroyImmediate() {
    ObjectTable::Current().DestroyNow(*this);
}

StaticValue StaticText(const Object* object) {
    // A destroyed object keeps its memory for a while, so a non-null pointer must still pass
    // IsAlive.
    if (!object || !object->IsAlive())
        return std::nullopt;
    return object->Name() + " (" + std::string(object->GetType().FullName()) + ")";
}

void ThrowNullHandle() {
    throw std::runtime_error("the object is missing or has been destroyed");
}

Object& AdoptObject(std::unique_ptr<Object> object) {
    return ObjectTable::Current().Adopt(std::move(object));
}

} // namespace peldram
