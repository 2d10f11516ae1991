#include "pack/SourceChecks.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Text.h"
#include "core/settings/JsonHelper.h"
#include "pack/LuaSyntax.h"
#include "platform/package/AssetJson.h"
#include "platform/package/AssetNames.h"
#include "tables/text/Parser.h"

#include <algorithm>
#include <vector>

namespace peldram {
namespace {

// The game reads its module lists with the plain JSON reader, which allows no comments.
void CheckModuleList(std::string_view bytes) {
    JsonHelper::Parse(bytes);
}

// A language's texts are rows of a key, a tab and a text. Without the tab the whole row is taken for a key without a
// text, which nothing asks for, and the key that was meant is not found.
bool IsLanguageText(std::string_view path) {
    const std::vector<std::string_view> parts = Split(path, '/');
    return parts.size() >= 4 && parts[0] == "l10n-stable" && parts[2] == "text" && ToLower(ExtensionOf(path)) == ".txt";
}

// Reads with the game's own grammar, so that a quoted text over several lines is one row.
class UntabbedRows final : private Excel::Parser {
public:
    // The lines, from 1, of the rows that have no tab but a space.
    static std::vector<std::size_t> Find(std::string_view bytes) {
        std::string writable(bytes);
        UntabbedRows rows(bytes, writable.data());
        rows.Parse(writable, Excel::Dialect::Host);
        return rows.mLines;
    }

private:
    UntabbedRows(std::string_view bytes, const char* start) : mBytes(bytes), mStart(start) {}

    void AppendText(std::string_view cell) override {
        if (mCells++ == 0)
            mKey = cell;
    }

    void AppendLine() override {
        if (mCells == 1 && mKey.find(' ') != mKey.npos) {
            const auto offset = static_cast<std::size_t>(mKey.data() - mStart);
            mLines.push_back(static_cast<std::size_t>(std::count(mBytes.begin(), mBytes.begin() + offset, '\n')) + 1);
        }
        mCells = 0;
    }

    std::string_view mBytes;
    const char* mStart;
    int mCells = 0;
    std::string_view mKey;
    std::vector<std::size_t> mLines;
};

// The field of a script-bound component that names its module.
constexpr std::string_view kModuleField = "m_addon";

// Each object's components, and then its children, with the path of the object below the template's root.
template <class Visit>
void VisitTemplate(const Json& object, const std::string& path, const Visit& visit) {
    if (const auto components = object.find("components"); components != object.end() && components->is_object())
        for (const auto& [type, fields] : components->items())
            visit(path, type, fields);
    if (const auto children = object.find("children"); children != object.end() && children->is_array())
        for (const Json& child : *children)
            if (child.is_object())
                VisitTemplate(child, path + child.value("name", "") + "/", visit);
}

} // namespace

void CheckSource(const std::string& file, std::string_view path, std::string_view bytes) {
    if (ToLower(ExtensionOf(path)) == ".lua")
        CheckLuaSyntax(bytes);
    else if (ToLower(FileNameOf(path)) == "module.json")
        CheckModuleList(bytes);
    else if (IsLanguageText(path)) {
        for (const std::size_t line : UntabbedRows::Find(bytes))
            EngineLog::LogWarning("{0}:{1}: a space where the tab belongs? The row has no tab, so all of it is a key "
                                  "without a text",
                                  file, line);
    }
}

void ModuleReferences::Read(const std::string& file, std::string_view path, std::string_view bytes) {
    if (ToLower(FileNameOf(path)) == "module.json") {
        const Json list = JsonHelper::Parse(bytes);
        for (const auto& [name, module] : list.items())
            mHeld.insert(name);
    } else if (ToLower(ExtensionOf(path)) == ".prefab") {
        VisitTemplate(ParseAssetJson(bytes), "",
                      [&](const std::string& object, const std::string& type, const Json& fields) {
                          const auto module = fields.is_object() ? fields.find(kModuleField) : fields.end();
                          if (module != fields.end() && module->is_string() && !module->get<std::string>().empty())
                              mUses.push_back(
                                  {file, Format("{0}{1}.{2}", object, type, kModuleField), module->get<std::string>()});
                      });
    }
}

void ModuleReferences::WarnOfMissing() const {
    for (const Use& use : mUses)
        if (!mHeld.contains(use.module))
            EngineLog::LogWarning("{0}: {1} names the module \"{2}\", which no module list holds", use.file, use.field,
                                  use.module);
}

} // namespace peldram
