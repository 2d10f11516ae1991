/*
 * Brings text from memory or the assets to the subclass's LoadChars, after checking its encoding
 * and making sure the columns are known. Subclasses call back into ParseInto to have it cut into
 * rows.
 */
#include "tables/text/Reader.h"

#include "assets/AssetBundleManager.h"
#include "core/Log.h"
#include "core/UTF8.h"

namespace peldram::Excel {

bool CheckEncoding(std::string_view bytes, std::string_view source) {
    if (UTF8::Accepted(bytes).size() == bytes.size())
        return true;
    FWDebugUtil::LogError("{0} is not valid UTF-8", source);
    return false;
}

bool Reader::LoadBytes(std::string_view bytes, std::string_view source) {
    if (!CheckEncoding(bytes, source))
        return false;
    // This has to precede LoadChars, because ParseInto passes the column count as the limit of
    // cells per row. Later texts keep the columns of the first.
    if (Fields.Fields.empty())
        Fields = FieldSet::ParseTitle(bytes);
    LoadChars(bytes);
    return true;
}

bool Reader::LoadText(const std::string& uri, const std::string& extension) {
    const RawData raw = AssetBundleManager::ABLoadRaw(uri, extension);
    return raw.valid() && LoadBytes(raw.View(), uri);
}

bool Reader::LoadDescribed(std::string_view json, const std::string& fileDir) {
    const RawConfig config = RawConfig::ParseNames(json);
    // Set before any file is read, so that named columns are in place when LoadBytes looks.
    Fields = FieldSet::FromConfig(config);
    for (const std::string& file : config.Files()) {
        if (!LoadText(fileDir + file))
            return false;
    }
    return true;
}

void Reader::ParseInto(RawRows& rows, std::string_view text) const {
    rows.Append(text, Dialect::Host, Fields.Count(), IgnoreTitle ? 1 : 0);
}

} // namespace peldram::Excel
