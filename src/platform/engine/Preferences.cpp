/*
 * Keeps the texts in a map that is read from a JSON file once, at construction, and written back
 * whole by Save when a change has marked it.
 */
#include "platform/engine/Preferences.h"

#include "core/Files.h"
#include "core/Log.h"

#include <nlohmann/json.hpp>

namespace peldram {

Preferences::Preferences(std::string path) : mPath(std::move(path)) {
    if (!FileExists(mPath))
        return;
    try {
        // The map is assigned only after the whole file is parsed and converted, so one value that
        // is not a string leaves it empty.
        mValues = nlohmann::ordered_json::parse(ReadFile(mPath)).get<decltype(mValues)>();
    } catch (const std::exception& e) {
        EngineLog::LogError("The preferences in {0} are ignored: {1}", mPath, e.what());
    }
}

bool Preferences::HasKey(std::string_view key) {
    return Current().mValues.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto found = Current().mValues.find(key);
    return found == Current().mValues.end() ? std::string(fallback) : found->second;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Current().mValues.insert_or_assign(std::string(key), value);
    Current().mChanged = true;
}

void Preferences::DeleteKey(std::string_view key) {
    Current().mChanged |= Current().mValues.erase(std::string(key)) > 0;
}

bool Preferences::Save() {
    Preferences& self = Current();
    if (!self.mChanged)
        return true;
    try {
        const nlohmann::ordered_json json = self.mValues;
        // Invalid UTF-8 is replaced, since dump would otherwise throw and one bad text would stop
        // them all from being saved.
        ReplaceFile(self.mPath, json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        // Cleared only after the file is replaced, so the next Save retries a failed one.
        self.mChanged = false;
    } catch (const std::exception& e) {
        EngineLog::Exception(e, "The preferences were not saved:");
    }
    return !self.mChanged;
}

} // namespace peldram
