// Text operations for scripts that count in UTF-16 units, as the widgets do, rather than in bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace peldram {

// To the end of the text when there is no length. Throws std::out_of_range for a part that is not inside the text.
std::string SubstringOfUnits(std::string_view text, int start, std::optional<int> length);

// Drops the leading and trailing units that occur in `chars`; when that is empty, all white space.
std::string TrimUnits(std::string_view text, std::string_view chars);

} // namespace peldram
