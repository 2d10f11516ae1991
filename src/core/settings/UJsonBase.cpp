/*
 * Load and Save both walk StoredFields, matching each field to the member of the same name in one
 * JSON object. Flush is the way to save after a change: it writes at once, or leaves the writing
 * to the guards that are open. Errors while reading or writing are logged and do not reach the
 * caller.
 */
#include "core/settings/UJsonBase.h"

#include "core/Files.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/TextFile.h"
#include "core/UTF8.h"
#include "core/settings/JsonHelper.h"

namespace peldram {
namespace {

constexpr std::string_view kFailure = "UJsonBaseC error : {0}";

// Integers are read as double first, so a fraction or a number too large for 32 bits goes through
// Truncate instead of a direct conversion.
template <class T>
T ReadMember(const Json& member) {
    if constexpr (std::same_as<T, std::int32_t>)
        return Truncate(member.get<double>());
    else
        return member.get<T>();
}

} // namespace

UJsonBaseC::Guard::~Guard() {
    // The count must drop first, or Flush would still see this guard and skip the save. With two
    // guards nested, the inner one leaves the count at 1 and only the outer one writes.
    --obj.mGuardCount;
    obj.Flush();
}

UJsonBaseC::UJsonBaseC(std::string_view name)
    : mConfigUri(StoredSettings::Current().mConfigDir + std::string(name) + ".txt") {}

void UJsonBaseC::Load() {
    if (!FileExists(mConfigUri))
        return;
    try {
        const Json file = JsonHelper::Parse(DecodeTextFile(ReadFile(mConfigUri)));
        if (!file.is_object())
            throw std::runtime_error(mConfigUri + " holds no JSON object");
        // The first pass only finds out whether every member has the right type.
        for (const bool commit : {false, true}) {
            // If the third member has the wrong type, the first pass throws before any field has
            // changed; a single pass would leave two new values beside old ones.
            for (const StoredField& field : StoredFields()) {
                const auto member = file.find(field.name);
                // A number that is not finite is saved as null.
                if (member == file.end() || member->is_null())
                    continue;
                const auto read = [&]<class T>(T* target) {
                    T value = ReadMember<T>(*member);
                    if (commit)
                        *target = std::move(value);
                };
                std::visit(read, field.value);
            }
        }
    } catch (const std::exception& e) {
        FWDebugUtil::LogError(kFailure, e.what());
    }
}

void UJsonBaseC::Save() {
    try {
        // Built afresh from the fields, so a member of the old file that matches no field is gone
        // after a save.
        Json file = Json::object();
        for (const StoredField& field : StoredFields())
            std::visit([&](const auto* value) { file[field.name] = *value; }, field.value);
        CreateDirectories(ParentDirectory(mConfigUri));
        // One text that is not UTF-8 must not keep everything else from being saved.
        UTF8::SaveText(mConfigUri, file.dump(-1, ' ', false, Json::error_handler_t::replace));
    } catch (const std::exception& e) {
        FWDebugUtil::LogError(kFailure, e.what());
    }
}

void UJsonBaseC::Flush() {
    if (mGuardCount <= 0)
        Save();
}

} // namespace peldram
