// The JSON that people write assets in. Comments are allowed, and members keep their order.
#pragma once

#include "core/settings/JsonHelper.h"

#include <initializer_list>
#include <string_view>

namespace peldram {

// Throws for bad syntax, for a member that is given twice, and for nesting deep enough to endanger the stack.
Json ParseAssetJson(std::string_view text);

// Throws unless the value is an object without other members than these, so that a misspelt name is noticed.
void RequireOnlyMembers(const Json& object, std::initializer_list<std::string_view> names);

} // namespace peldram
