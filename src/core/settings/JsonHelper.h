// Reading and writing JSON files and lists of records. A record type supplies to_json and from_json.
//
// This pulls in the whole JSON library: include it from source files only.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peldram {

using Json = nlohmann::ordered_json;

class JsonHelper {
public:
    // Skips a byte-order mark. Throws for malformed text, and for nesting deep enough to exhaust the stack later.
    static Json Parse(std::string_view text);

    // A list is stored as {"target":[...]}. Without that member it is empty; anything malformed throws.
    template <class T>
    static std::vector<T> GetJsonArray(std::string_view json) {
        return Parse(json).value("target", std::vector<T>());
    }

    template <class T>
    static std::string Serialize(const std::vector<T>& target, bool prettyPrint) {
        return Json{{"target", target}}.dump(prettyPrint ? 4 : -1);
    }

    // A failure is logged and gives nothing.
    template <class T = Json>
    static std::optional<T> Reader(const std::string& path) {
        try {
            return ParseFile(path).get<T>();
        } catch (const std::exception& e) {
            LogReadFailure(e);
            return std::nullopt;
        }
    }

    template <class T>
    static T ReaderFromMemory(std::string_view text) {
        return Parse(text).get<T>();
    }

    // Indents compact JSON text without parsing it.
    static std::string FormatJson(std::string_view text);

private:
    static Json ParseFile(const std::string& path);
    static void LogReadFailure(const std::exception& e);
};

} // namespace peldram
