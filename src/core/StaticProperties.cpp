/*
 * Answers lookups from a table that the running service holds in the order of adding. Read splits
 * its item, finds the type through Of and calls the getter, so a value is fresh at each request.
 */
#include "core/StaticProperties.h"

#include <algorithm>
#include <stdexcept>

namespace peldram {

// Only a view of the name is stored, so its characters must outlive the table.
void StaticProperties::Add(std::string_view fullName, std::vector<StaticProperty> properties) {
    Current().mTypes.push_back({fullName, std::move(properties)});
}

const std::vector<StaticProperty>& StaticProperties::Of(std::string_view type) {
    const std::vector<Described>& types = Current().mTypes;
    auto found = std::ranges::find(types, type, &Described::fullName);
    if (found == types.end()) {
        // In a name without a point, npos + 1 wraps to 0 and the whole name is compared. Of two
        // equal short names, the one added first wins.
        found = std::ranges::find_if(types, [&](const Described& described) {
            return described.fullName.substr(described.fullName.rfind('.') + 1) == type;
        });
    }
    if (found == types.end())
        throw std::invalid_argument(Format("there is no type {0}", type));
    return found->properties;
}

StaticValue StaticProperties::Read(std::string_view item) {
    // The last point splits, so "CorvaneEngine.Screen.width" gives the type
    // "CorvaneEngine.Screen".
    const std::size_t point = item.rfind('.');
    if (point == std::string_view::npos)
        throw std::invalid_argument("a property is named TYPE.PROPERTY");
    const auto& properties = Of(item.substr(0, point));
    const auto property = std::ranges::find(properties, item.substr(point + 1), &StaticProperty::name);
    if (property == properties.end())
        throw std::invalid_argument("the type has no such property");
    return property->read();
}

} // namespace peldram
