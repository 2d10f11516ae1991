// What a build of the game is configured with: its version, addresses, keys and ids. The values come from the
// application archive, where content/build-settings.conf documents each of them, and --set overrides them.
#pragma once

#include "core/Service.h"

#include <map>
#include <string>
#include <string_view>

namespace peldram {

class BuildSettings : public Service<BuildSettings> {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    explicit BuildSettings(Values values) : mValues(std::move(values)) {}

    // Lines of NAME=VALUE; blank lines and lines that begin with # are skipped. Any other line throws.
    static Values Parse(std::string_view text);

    // Empty when the setting is absent.
    static const std::string& Text(std::string_view name);
    // True for "true", "on" and "1".
    static bool Flag(std::string_view name);

private:
    Values mValues;
    std::string mAbsent;
};

} // namespace peldram
