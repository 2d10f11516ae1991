/*
 * Walks a writable text once, cutting it into cells and reporting them to the subclass through
 * AppendText and AppendLine. Parse picks a plain or a quoted reader by a cell's first character,
 * and the character that stopped the reader decides whether a cell, a row or the whole text has
 * ended. Quoted cells only ever shrink, so they are rewritten where they stand.
 */
#include "tables/text/Parser.h"

#include "core/Text.h"

#include <algorithm>

namespace peldram::Excel {
namespace {

struct Cell {
    std::string_view text;
    // The separator or NUL that ended the cell, or the end of the text.
    char* stop;
};

char* FindStop(char* p, char* end, bool stopAtNul) {
    return std::find_if(p, end, [=](char c) { return c == '\t' || c == '\n' || c == '\r' || (stopAtNul && !c); });
}

Cell ReadPlain(char* start, char* end, Dialect dialect) {
    char* stop = FindStop(start, end, dialect == Dialect::Script);
    return {{start, stop}, stop};
}

Cell ReadQuoted(char* quote, char* end, Dialect dialect) {
    char* write = quote + 1;
    for (char* read = write; read != end;) {
        const char c = *read++;
        if (c == '"') {
            if (read == end || *read != '"') {
                char* stop = FindStop(read, end, dialect == Dialect::Host);
                // Text behind the closing quote still belongs to the cell: "a""b"c reads as a"bc.
                return {{quote + 1, std::copy(read, stop, write)}, stop};
            }
            ++read;
        }
        *write++ = c;
    }
    // Never closed, so the opening quote was not one.
    return {{quote, write}, end};
}

bool EndsText(const char* stop, const char* end, Dialect dialect) {
    if (stop == end || *stop == '\0')
        return true;
    // A CR that ends the text closes the last row without starting another.
    return *stop == '\r' && (stop + 1 == end || (dialect == Dialect::Script && stop[1] == '\0'));
}

} // namespace

void Parser::Parse(std::span<char> text, Dialect dialect) {
    char* const end = text.data() + text.size();
    for (char* p = text.data(); p != end;) {
        const Cell cell = *p == '"' ? ReadQuoted(p, end, dialect) : ReadPlain(p, end, dialect);
        if (EndsText(cell.stop, end, dialect)) {
            // An empty last cell goes unreported, so the row is simply one cell shorter.
            if (!cell.text.empty())
                AppendText(cell.text);
            break;
        }
        AppendText(cell.text);
        p = cell.stop + 1;
        if (*cell.stop != '\t')
            AppendLine();
        // CR LF counts as one row end. Reading *p is within bounds, because EndsText has already
        // caught a CR in last place.
        if (*cell.stop == '\r' && *p == '\n')
            ++p;
    }
    AppendLine();
}

std::string Parser::MakeNewline(std::string_view text) {
    return ReplaceAll(text, "\\n", "\n");
}

} // namespace peldram::Excel
