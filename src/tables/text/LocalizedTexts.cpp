/*
 * Fills one map from TextParser's rows, so a later row replaces an earlier one with the same key,
 * within a text as well as across texts.
 */
#include "tables/text/LocalizedTexts.h"

#include "tables/text/TextParser.h"

namespace peldram {

LocalizedTexts LocalizedTexts::LoadTexts(std::string_view text1, std::string_view text2) {
    LocalizedTexts texts;
    texts.Add(text1);
    texts.Add(text2);
    return texts;
}

void LocalizedTexts::Add(std::string_view text) {
    TextParser::Read(text, Excel::Dialect::Host, [this](std::string_view key, std::optional<std::string> value) {
        mTexts[std::string(key)] = std::move(value);
    });
}

std::optional<std::string> LocalizedTexts::Find(std::string_view id) const {
    // "ui.menu.ok" looks up "menu.ok". Without a point, npos + 1 wraps to 0 and the whole id is
    // the key.
    const auto found = mTexts.find(id.substr(id.find('.') + 1));
    return found == mTexts.end() ? std::string(id) : found->second;
}

} // namespace peldram
