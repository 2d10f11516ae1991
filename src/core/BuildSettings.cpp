/*
 * Reads settings into a map and looks them up in the current service. Text gives a reference into
 * that service, so it is valid only as long as the service lives.
 */
#include "core/BuildSettings.h"

#include "core/Format.h"
#include "core/Text.h"

namespace peldram {

BuildSettings::Values BuildSettings::Parse(std::string_view text) {
    Values values;
    for (std::string_view line : Split(text, '\n')) {
        line = Trim(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        // Only the first = divides the line: A=B=C gives A the value B=C. A repeated name keeps
        // its last value.
        const std::size_t equals = line.find('=');
        if (equals == 0 || equals == std::string_view::npos)
            throw std::runtime_error(Format("a build setting is NAME=VALUE, not \"{0}\"", line));
        values[std::string(Trim(line.substr(0, equals)))] = Trim(line.substr(equals + 1));
    }
    return values;
}

const std::string& BuildSettings::Text(std::string_view name) {
    const BuildSettings& settings = Current();
    const auto found = settings.mValues.find(name);
    return found == settings.mValues.end() ? settings.mAbsent : found->second;
}

bool BuildSettings::Flag(std::string_view name) {
    const std::string& value = Text(name);
    return value == "true" || value == "on" || value == "1";
}

} // namespace peldram
