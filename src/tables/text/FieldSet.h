// The columns of a table that the host reads.
#pragma once

#include "tables/text/RawConfig.h"

#include <map>
#include <span>

namespace peldram::Excel {

struct Field {
    // Empty when the table has no description.
    std::string Name;
    int Index = 0;

    // The position of the first field of that name, or -1.
    static int FindField(std::span<const Field> fields, std::string_view name);
};

struct FieldSet {
    std::vector<Field> Fields;
    // Every field of each name, in column order. Only a description gives names.
    std::map<std::string, std::vector<Field>, std::less<>> NameFields;

    // Throws when a field has no name.
    static FieldSet FromConfig(const RawConfig& config);
    // One nameless column for each tab-separated piece of the text's first line.
    static FieldSet ParseTitle(std::string_view text);

    std::size_t Count() const { return Fields.size(); }
    // Null for an empty name; throws for one that the table does not have.
    const std::vector<Field>* Item(std::string_view name) const;
};

} // namespace peldram::Excel
