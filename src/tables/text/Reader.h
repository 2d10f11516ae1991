// What the host's two kinds of table share: the columns, and the ways of getting text to read. Each load appends to
// the rows already there.
#pragma once

#include "tables/text/FieldSet.h"
#include "tables/text/RawRows.h"

namespace peldram::Excel {

// False, with an error that names `source`, when the bytes are not UTF-8.
bool CheckEncoding(std::string_view bytes, std::string_view source);

class Reader {
public:
    // Reads one text, if it passes CheckEncoding.
    bool LoadBytes(std::string_view bytes, std::string_view source = "table text");

    // Reads one text from the asset catalogue. False also, without a message, when there is none.
    bool LoadText(const std::string& uri, const std::string& extension = ".txt");

    FieldSet Fields;
    // Drops the first row of each text.
    bool IgnoreTitle = true;

protected:
    ~Reader() = default;

    // Takes the columns from a description and reads its files, up to the first that fails. A bad description throws.
    bool LoadDescribed(std::string_view json, const std::string& fileDir);

    void ParseInto(RawRows& rows, std::string_view text) const;

private:
    virtual void LoadChars(std::string_view text) = 0;
};

} // namespace peldram::Excel
