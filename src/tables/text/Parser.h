// The tab-separated grammar that every table and text file is written in. All of its special characters are ASCII, so
// it runs over UTF-8 as it is stored. No input is invalid.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace peldram::Excel {

// The two readers disagree only about NUL. The host's keeps one in an unquoted cell and stops at one behind a closing
// quote; the scripts' does the opposite.
enum class Dialect { Host, Script };

class Parser {
public:
    // Quoted cells are unescaped in place, so the reported cells point into `text`. The last report is a row end.
    void Parse(std::span<char> text, Dialect dialect);

    // Turns each backslash-n into a line feed.
    static std::string MakeNewline(std::string_view text);

protected:
    ~Parser() = default;

    virtual void AppendText(std::string_view cell) = 0;
    virtual void AppendLine() = 0;
};

} // namespace peldram::Excel
