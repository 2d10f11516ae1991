/*
 * Collects the first two cells of each row and hands them to the receiver at the row's end.
 */
#include "tables/text/TextParser.h"

namespace peldram {

void TextParser::Read(std::string_view bytes, Excel::Dialect dialect, const Receiver& receiver) {
    // Parse unescapes in place, and mKey points into this copy.
    std::string writable(bytes);
    TextParser(receiver).Parse(writable, dialect);
}

void TextParser::AppendText(std::string_view cell) {
    if (!mKey)
        mKey = cell;
    else if (!mText)
        mText = MakeNewline(cell);
}

void TextParser::AppendLine() {
    if (mKey && !mKey->empty())
        mReceiver(*mKey, std::move(mText));
    mKey.reset();
    mText.reset();
}

} // namespace peldram
