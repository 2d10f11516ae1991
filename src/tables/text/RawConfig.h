// A table's description: the JSON file under mb/json/ that names its columns and its text files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peldram {

inline constexpr char kTableTextDir[] = "mb/";
inline constexpr char kTableConfigDir[] = "mb/json/";

struct RawField {
    std::optional<std::string> name;
    std::string type;
    // From 1 up, the member's number among the columns of this name.
    int index = 0;
    // The scripts do not get the column.
    bool ignore = false;
};

struct RawConfig {
    std::optional<std::vector<RawField>> fields;
    std::optional<std::vector<std::string>> files;
    // Title rows per file, for the scripts. The host always drops one.
    int ignoreTitle = 1;

    // Throws when the text is not JSON or a key has a value of the wrong kind. JSON that is no object gives nothing.
    static std::optional<RawConfig> Parse(std::string_view json);

    // Reads only what the host needs, the field names and the files, and throws unless all of that is there.
    static RawConfig ParseNames(std::string_view json);

    // These throw when the description lacks the key.
    const std::vector<RawField>& Fields() const;
    const std::vector<std::string>& Files() const;
};

} // namespace peldram
