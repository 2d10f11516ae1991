// The developer console's settings, kept in gh/GMTool.json under the data folder. The file is read on first use; one
// that is no JSON object counts as empty.
#pragma once

#include "core/Service.h"
#include "services/TextRecord.h"

namespace peldram {

class ConsoleConfig : public Service<ConsoleConfig> {
public:
    // Nothing for a missing or empty value.
    std::optional<std::string> Get(std::string_view name);
    // No value removes the name. Throws, and changes nothing, when the file cannot be written.
    void Set(std::string_view name, std::optional<std::string> value);

private:
    const TextRecord& MakeConfig();

    std::optional<TextRecord> GMConfigData;
};

} // namespace peldram
