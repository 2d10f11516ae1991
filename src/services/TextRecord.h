// A flat JSON object of texts that keeps its order: a console record, the console's configuration, or the parameters
// of an analytics event.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace peldram {

class TextRecord {
public:
    using Field = std::pair<std::string, std::string>;

    TextRecord() = default;
    TextRecord(std::initializer_list<Field> fields) : mFields(fields) {}

    // Numbers and literals are kept as written, and a nested object or array reads as the empty text. Gives nothing
    // for JSON that is no object, and throws std::invalid_argument for text that is no JSON.
    static std::optional<TextRecord> Parse(std::string_view json);
    // Without spaces. Bytes that are not UTF-8 become U+FFFD.
    std::string ToJson() const;

    std::optional<std::string> Find(std::string_view name) const;
    // A name that is already there keeps its place.
    void Set(std::string_view name, std::string value);
    void Remove(std::string_view name);

    const std::vector<Field>& Fields() const { return mFields; }

private:
    std::vector<Field> mFields;
};

// The text as a JSON string, quotes included.
std::string QuoteJson(std::string_view text);

} // namespace peldram
