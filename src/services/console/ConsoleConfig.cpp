#include "services/console/ConsoleConfig.h"

#include "assets/AssetBundleUri.h"
#include "core/Files.h"
#include "core/Log.h"

namespace peldram {
namespace {

std::string ConfigPath() {
    return AssetBundleUri::Current().m_dir_root + "gh/GMTool.json";
}

TextRecord ReadConfig(const std::string& path) {
    try {
        if (FileExists(path))
            return TextRecord::Parse(ReadFile(path)).value_or(TextRecord());
    } catch (const std::exception& e) {
        EngineLog::LogWarning("{0} is ignored: {1}", path, e.what());
    }
    return {};
}

} // namespace

const TextRecord& ConsoleConfig::MakeConfig() {
    if (!GMConfigData)
        GMConfigData = ReadConfig(ConfigPath());
    return *GMConfigData;
}

std::optional<std::string> ConsoleConfig::Get(std::string_view name) {
    const std::optional<std::string> value = MakeConfig().Find(name);
    return value == "" ? std::nullopt : value;
}

void ConsoleConfig::Set(std::string_view name, std::optional<std::string> value) {
    TextRecord changed = MakeConfig();
    if (value)
        changed.Set(name, std::move(*value));
    else
        changed.Remove(name);
    AssetBundleUri::VerifyFileDir(ConfigPath());
    ReplaceFile(ConfigPath(), changed.ToJson());
    GMConfigData = std::move(changed);
}

} // namespace peldram
