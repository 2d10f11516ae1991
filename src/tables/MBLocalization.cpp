/*
 * Chooses a language zone and answers lookups for its texts and replacement assets. Init makes the
 * instance and Load picks the zone; SetZone then derives the text folder and rebuilds the asset
 * map. Host texts are read on the first Find that needs their file and then kept, whereas script
 * texts are requested again at each LoadLuaTextFile. The static lookups accept a null instance, so
 * they may run before Init or after Free.
 */
#include "tables/MBLocalization.h"

#include "assets/AssetBundleManager.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Text.h"
#include "platform/engine/Application.h"
#include "platform/engine/objects/Fields.h"
#include "script/LuaRgsHelper.h"
#include "tables/text/Reader.h"
#include "tables/text/TextParser.h"

namespace peldram {
namespace {

constexpr char configUri[] = "l10n-stable/l10n-config";
constexpr char defl10nName[] = "zh_cn";
constexpr char defGUITextDir[] = "l10n-stable/zh_cn/text/";

std::string StoredZone() {
    const std::string path = Application::Current().persistentDataPath + "/cfg/l10n.db";
    try {
        return FileExists(path) ? ReadFile(path) : "";
    } catch (const std::exception& e) {
        FWDebugUtil::Exception(e);
        return {};
    }
}

// Names under Assets/ are asked for with their extension, all others without.
std::string MappingKey(std::string_view name) {
    // Without a dot this is npos, and substr keeps the whole name. "Icons/Gold.png" becomes
    // "icons/gold".
    const std::size_t point = name.rfind('.');
    return FoldCase(point == 0 || StartsWithIgnoreCase(name, "Assets/") ? name : name.substr(0, point));
}

bool AddHostTexts(LocalizedTexts& texts, const std::string& uri) {
    const RawData raw = AssetBundleManager::ABLoadRaw(uri, ".txt");
    if (!raw.valid() || !Excel::CheckEncoding(raw.View(), uri))
        return false;
    texts.Add(raw.View());
    return true;
}

// Into the table on top of the stack.
bool AddScriptTexts(lua_State* L, const std::string& uri) {
    const RawData raw = AssetBundleManager::ABLoadRaw(uri, ".txt");
    if (!raw.valid())
        return false;
    TextParser::Read(raw.View(), Excel::Dialect::Script, [L](std::string_view key, std::optional<std::string> text) {
        PushText(L, key);
        PushText(L, text.value_or(""));
        // lua_rawset pops the key and the value, so the table is on top again for the next pair.
        // Of equal keys the last one stays.
        lua_rawset(L, -3);
    });
    return true;
}

} // namespace

const Type& MBLocalization::StaticType() {
    static const Type type = Describe<MBLocalization, Component>("MBLocalization").Build();
    return type;
}

void MBLocalization::Init() {
    if (instance)
        return;
    instance = Application::CreateManager<MBLocalization>("Localization");
    instance->Load();
}

void MBLocalization::Free() {
    if (const auto freed = std::exchange(instance, nullptr))
        freed->gameObject().Destroy();
}

void MBLocalization::Load() {
    const std::string configured = AssetBundleManager::LoadText(configUri).value_or("");
    // The stored choice is read only when the configured text is empty. A text of blanks alone
    // trims to nothing and leads to the default zone.
    const std::string zone = configured.empty() ? StoredZone() : std::string(Trim(configured));
    SetZone(zone.empty() ? defl10nName : zone);
}

void MBLocalization::RetryLoad(const std::string& l10n) {
    if (!EqualsIgnoreCase(zoneName, l10n))
        SetZone(l10n);
}

void MBLocalization::SetZone(std::string zone) {
    zoneName = std::move(zone);
    mbTextDir = "l10n-stable/" + zoneName + "/text/";
    const std::string mbFileDir = "l10n-stable/" + zoneName + "/file/";
    // The map describes one zone, so the old entries go first. Outside Assets/, files that differ
    // only in extension share a key, and the one listed last wins.
    mbFiles.clear();
    // A name is listed when its folder matches ignoring case, which may take more bytes or fewer than the zone's own
    // spelling of it.
    for (const std::string& name : AssetBundleManager::GetFiles(mbFileDir))
        if (const auto folder = MatchPrefixIgnoreCase(name, mbFileDir))
            mbFiles[MappingKey(std::string_view(name).substr(*folder))] = name;
}

std::string MBLocalization::MakeLangAssetUri(const std::string& u) {
    if (!instance || u.empty())
        return u;
    // The lookup folds case but strips no extension, so "icons/gold" can match where
    // "icons/gold.png" does not.
    const auto found = instance->mbFiles.find(FoldCase(u));
    return found == instance->mbFiles.end() ? u : found->second;
}

bool MBLocalization::LoadLuaTextFile(const std::string& name) {
    lua_State* L = LuaRgsHelper::State();
    lua_newtable(L);
    // Nothing is merged here: a zone file that loads is used alone, even where it lacks keys of
    // the default one.
    if (instance && instance->mbTextDir != defGUITextDir && AddScriptTexts(L, instance->mbTextDir + name))
        return true;
    if (AddScriptTexts(L, defGUITextDir + name))
        return true;
    FWDebugUtil::LogError("failed load ui lua text file {0}", defGUITextDir + name);
    return false;
}

std::optional<std::string> MBLocalization::Find(std::string_view id) {
    if (id.empty() || !instance)
        return std::nullopt;
    const std::size_t point = id.find('.');
    if (point == 0 || point == id.npos)
        return std::string(id);

    const std::string_view name = id.substr(0, point);
    auto& files = instance->resTextFiles;
    // For "ui.start" the file is "ui" and the key is the whole id. A file that failed to load is
    // kept as an empty entry, so later lookups do not try it again.
    auto file = files.find(name);
    if (file == files.end())
        file = files.emplace(name, instance->LoadGUITextFile(std::string(name))).first;
    return file->second.Find(id);
}

LocalizedTexts MBLocalization::LoadGUITextFile(const std::string& name) const {
    LocalizedTexts texts;
    // The default texts go in first and the zone's are added to them. Without a default file the
    // zone's file is not tried.
    if (!AddHostTexts(texts, defGUITextDir + name))
        FWDebugUtil::LogError("failed load gui text file {0}", defGUITextDir + name);
    else if (mbTextDir != defGUITextDir)
        AddHostTexts(texts, mbTextDir + name);
    return texts;
}

} // namespace peldram
