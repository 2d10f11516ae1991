#include "services/TextRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace peldram {
namespace {

using Json = nlohmann::json;

// Listens to the parser, because a finished document no longer knows how its numbers were written.
class RecordReader final : public Json::json_sax_t {
public:
    std::optional<TextRecord> record;

    bool null() override { return Value("null"); }
    bool boolean(bool value) override { return Value(value ? "true" : "false"); }
    // The parser calls only what has a minus sign signed.
    bool number_integer(std::int64_t value) override { return Value(value == 0 ? "-0" : std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) override { return Value(std::to_string(value)); }
    bool number_float(double, const std::string& written) override { return Value(written); }
    bool string(std::string& value) override { return Value(std::move(value)); }
    bool binary(Json::binary_t&) override { return Value({}); }

    bool key(std::string& name) override {
        mName = std::move(name);
        return true;
    }

    bool start_object(std::size_t) override {
        if (mDepth == 0)
            record.emplace();
        return Enter();
    }

    bool start_array(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        throw std::invalid_argument(error.what());
    }

private:
    bool Value(std::string text) {
        if (record && mDepth == 1)
            record->Set(mName, std::move(text));
        return true;
    }

    bool Enter() {
        Value({});
        ++mDepth;
        return true;
    }

    bool Leave() {
        --mDepth;
        return true;
    }

    std::string mName;
    int mDepth = 0;
};

} // namespace

std::optional<TextRecord> TextRecord::Parse(std::string_view json) {
    RecordReader reader;
    Json::sax_parse(json, &reader);
    return std::move(reader.record);
}

std::string TextRecord::ToJson() const {
    std::string json = "{";
    for (const auto& [name, value] : mFields) {
        if (json.size() > 1)
            json += ',';
        json += QuoteJson(name);
        json += ':';
        json += QuoteJson(value);
    }
    json += '}';
    return json;
}

std::optional<std::string> TextRecord::Find(std::string_view name) const {
    const auto field = std::ranges::find(mFields, name, &Field::first);
    return field == mFields.end() ? std::nullopt : std::optional(field->second);
}

void TextRecord::Set(std::string_view name, std::string value) {
    const auto field = std::ranges::find(mFields, name, &Field::first);
    if (field == mFields.end())
        mFields.emplace_back(name, std::move(value));
    else
        field->second = std::move(value);
}

void TextRecord::Remove(std::string_view name) {
    std::erase_if(mFields, [&](const Field& field) { return field.first == name; });
}

std::string QuoteJson(std::string_view text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace peldram
