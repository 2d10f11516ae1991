/*
 * Lists a table's columns, named from a description or only numbered from a title line, and looks
 * them up by name.
 */
#include "tables/text/FieldSet.h"

#include "core/Format.h"

#include <algorithm>

namespace peldram::Excel {

int Field::FindField(std::span<const Field> fields, std::string_view name) {
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.Name == name; });
    return found == fields.end() ? -1 : static_cast<int>(found - fields.begin());
}

FieldSet FieldSet::FromConfig(const RawConfig& config) {
    FieldSet set;
    for (const RawField& described : config.Fields()) {
        if (!described.name)
            throw std::runtime_error(Format("field {0} has no name", set.Count() + 1));
        const Field field{*described.name, static_cast<int>(set.Count())};
        set.Fields.push_back(field);
        // Columns that share a name collect in one list, in the order of the description.
        set.NameFields[field.Name].push_back(field);
    }
    return set;
}

FieldSet FieldSet::ParseTitle(std::string_view text) {
    const std::string_view title = text.substr(0, text.find_first_of("\r\n"));
    FieldSet set;
    // There is one column more than there are tabs, so even an empty line gives one. These columns
    // get no names.
    for (int i = 0, tabs = static_cast<int>(std::count(title.begin(), title.end(), '\t')); i <= tabs; ++i)
        set.Fields.push_back({.Index = i});
    return set;
}

// An empty name gives null and an unknown one throws. The pointer leads into this set, so it must
// not outlive it.
const std::vector<Field>* FieldSet::Item(std::string_view name) const {
    if (name.empty())
        return nullptr;
    const auto found = NameFields.find(name);
    if (found == NameFields.end())
        throw std::out_of_range(Format("the table has no column \"{0}\"", name));
    return &found->second;
}

} // namespace peldram::Excel
