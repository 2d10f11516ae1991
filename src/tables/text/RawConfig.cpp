/*
 * Turns a table's JSON description into a RawConfig in one of two ways. Parse accepts missing or
 * null keys and leaves their defaults, while ParseNames goes through at() and throws on the first
 * gap. Fields and Files then give checked access to what was read.
 */
#include "tables/text/RawConfig.h"

#include "core/Numbers.h"
#include "core/settings/JsonHelper.h"

namespace peldram {
namespace {

// Null counts as absent.
const Json* Member(const Json& object, const char* key) {
    // On a value that is no object, find gives end, so such an element of "fields" reads as a
    // field with defaults.
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

const Json::array_t& Elements(const Json& array) {
    // Throws when the value is not an array. Looping over the Json itself would accept an object
    // and walk its values.
    return array.get_ref<const Json::array_t&>();
}

RawField ReadField(const Json& object) {
    RawField field;
    if (const Json* name = Member(object, "name"))
        field.name = name->get<std::string>();
    if (const Json* type = Member(object, "type"))
        type->get_to(field.type);
    if (const Json* index = Member(object, "index"))
        field.index = Truncate(index->get<double>());
    if (const Json* ignore = Member(object, "ignore"))
        ignore->get_to(field.ignore);
    return field;
}

} // namespace

std::optional<RawConfig> RawConfig::Parse(std::string_view json) {
    const Json root = JsonHelper::Parse(json);
    if (!root.is_object())
        return std::nullopt;
    RawConfig config;
    if (const Json* fields = Member(root, "fields")) {
        // Engaged even for an empty list, so Fields() returns an empty vector for "fields": [] and
        // throws only when the key was absent or null.
        config.fields.emplace();
        for (const Json& field : Elements(*fields))
            config.fields->push_back(ReadField(field));
    }
    if (const Json* files = Member(root, "files"))
        config.files = files->get<std::vector<std::string>>();
    if (const Json* ignoreTitle = Member(root, "ignoreTitle"))
        config.ignoreTitle = Truncate(ignoreTitle->get<double>());
    return config;
}

RawConfig RawConfig::ParseNames(std::string_view json) {
    const Json root = JsonHelper::Parse(json);
    RawConfig config;
    config.fields.emplace();
    // A null name throws here as well, since null does not convert to a string.
    for (const Json& field : Elements(root.at("fields")))
        config.fields->push_back({.name = field.at("name").get<std::string>()});
    config.files = root.at("files").get<std::vector<std::string>>();
    return config;
}

const std::vector<RawField>& RawConfig::Fields() const {
    if (!fields)
        throw std::runtime_error("the description has no \"fields\"");
    return *fields;
}

const std::vector<std::string>& RawConfig::Files() const {
    if (!files)
        throw std::runtime_error("the description has no \"files\"");
    return *files;
}

} // namespace peldram
