/*
 * Parsing goes through Parse, which limits nesting, whether the text comes from a file or from
 * memory. FormatJson stands apart: it copies the text character by character, tracking only the
 * nesting level and whether it is inside a string.
 */
#include "core/settings/JsonHelper.h"

#include "core/Files.h"
#include "core/Log.h"

namespace peldram {
namespace {

constexpr int kMaxDepth = 200;
constexpr std::string_view INDENT_STRING = "    ";

} // namespace

Json JsonHelper::Parse(std::string_view text) {
    // The callback is there for its depth argument; returning true keeps every value.
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth)
            throw std::runtime_error("the JSON text is nested too deeply");
        return true;
    });
}

Json JsonHelper::ParseFile(const std::string& path) {
    return Parse(ReadFile(path));
}

void JsonHelper::LogReadFailure(const std::exception& e) {
    FWDebugUtil::LogError("JsonHelper.Reader, err: {0}", e.what());
}

std::string JsonHelper::FormatJson(std::string_view text) {
    std::string out;
    int level = 0;
    const auto breakLine = [&] {
        out += '\n';
        for (int i = 0; i < level; ++i)
            out += INDENT_STRING;
    };

    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (c == '"' && !escaped)
            inString = !inString;
        // A backslash that is itself escaped does not escape what follows, so a string ending in
        // two backslashes still closes at its quote.
        escaped = c == '\\' && !escaped;

        if (!inString && (c == '}' || c == ']')) {
            // Lowered before the break, so the closing bracket lines up with the line that opened
            // it: {"a":1} becomes three lines, with only the middle one indented.
            --level;
            breakLine();
        }
        out += c;
        if (inString)
            continue;
        if (c == '{' || c == '[')
            ++level;
        if (c == '{' || c == '[' || c == ',')
            breakLine();
        if (c == ':')
            out += ' ';
    }
    return out;
}

} // namespace peldram
