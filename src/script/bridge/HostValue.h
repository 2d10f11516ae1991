// A value of any type that scripts can receive, for argument lists whose types are known only at run time. This
// header needs no Lua header, so game logic may use it.
#pragma once

#include "platform/binding/LuaRef.h"
#include "platform/binding/PlainObject.h"
#include "platform/engine/objects/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace peldram {

// The first alternative is nil. 64-bit integers reach scripts as decimal text; pass an enum as its member's name.
using HostValue = std::variant<std::monostate, bool, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, double,
                               std::string, Handle<Object>, std::shared_ptr<PlainObject>, LuaFunction, LuaTable>;
using HostValues = std::vector<HostValue>;

class ValueArray final : public HostArray {
public:
    explicit ValueArray(HostValues content) : values(std::move(content)) {}

    std::size_t Length() const override { return values.size(); }
    void PushElement(lua_State* L, std::size_t index) const override;

    HostValues values;
};

} // namespace peldram
