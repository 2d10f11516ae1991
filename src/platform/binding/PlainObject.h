// Host objects that are not the engine's. A script that holds one keeps it alive.
#pragma once

#include "platform/engine/objects/Type.h"

#include <cstddef>
#include <string>

struct lua_State;

namespace peldram {

class PlainObject {
public:
    virtual ~PlainObject() = default;

    // Subclasses also have a static function StaticType that gives the same.
    virtual const Type& GetType() const = 0;
    virtual std::string ToString() const { return std::string(GetType().Name()); }
};

// A host type as a script value.
class TypeObject final : public PlainObject {
public:
    explicit TypeObject(const Type& type) : mType(type) {}

    static const Type& StaticType();
    const Type& GetType() const override { return StaticType(); }
    std::string ToString() const override { return std::string(mType.FullName()); }

    const Type& Value() const { return mType; }

private:
    const Type& mType;
};

// Elements that scripts read by an index from 0.
class HostArray : public PlainObject {
public:
    static const Type& StaticType();
    const Type& GetType() const override { return StaticType(); }

    virtual std::size_t Length() const = 0;
    virtual void PushElement(lua_State* L, std::size_t index) const = 0;
};

class ByteArray final : public HostArray {
public:
    explicit ByteArray(std::string content) : bytes(std::move(content)) {}

    static const Type& StaticType();
    const Type& GetType() const override { return StaticType(); }

    std::size_t Length() const override { return bytes.size(); }
    void PushElement(lua_State* L, std::size_t index) const override;

    std::string bytes;
};

} // namespace peldram
