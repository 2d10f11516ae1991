// The word game's own stored settings. It has none yet, so its file is an empty object.
#pragma once

#include "core/settings/UJsonBase.h"

namespace peldram {

class WordLanternsData : public UJsonBase<WordLanternsData> {
public:
    static constexpr std::string_view kName = "WordLanternsData";

    std::vector<std::string> GetAnswerLevel(int /*packIdx*/, int /*levelIdx*/, bool /*isSpecial*/) const { return {}; }

private:
    std::vector<StoredField> StoredFields() override { return {}; }
};

} // namespace peldram
