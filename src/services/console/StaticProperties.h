// The values that the developer console may ask for by name. Keys and passwords are never among them.
#pragma once

#include "services/TextRecord.h"

namespace peldram {

// The present value of each of the type's properties. Throws for an unknown type.
std::vector<TextRecord::Field> ReadStaticProperties(std::string_view type);

// `item` is "TYPE.PROPERTY". Throws when there is no such property.
std::string ReadStaticProperty(std::string_view item);

} // namespace peldram
