#include "update/GameAppVers.h"

#include "assets/AssetBundleUri.h"
#include "assets/index/AssetSources.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/UTF8.h"
#include "core/settings/JsonHelper.h"
#include "platform/engine/SystemInfo.h"

namespace peldram {
namespace {

constexpr char kConfigPackage[] = "vers-config.vbz3";
constexpr std::string_view kChinese = "zh_cn";

// Both copies of the package, open for as long as this lives.
class ConfigPackage {
public:
    ConfigPackage() {
        const std::string downloaded = AssetBundleUri::Current().m_dir_update + kConfigPackage;
        if (FileExists(downloaded))
            Add(AssetSources::OpenPkg(downloaded));
        Add(AssetSources::OpenPkgInAssets(kConfigPackage));
    }

    std::optional<std::string> LoadText(std::string_view name) const {
        const Vbz3AssetInfo* entry = mEntries.Find(name);
        const RawData content = entry ? mSources.LoadPackageRaw(*entry) : RawData();
        return content.valid() ? std::optional(UTF8::Utf8ToString(content.View())) : std::nullopt;
    }

    std::string UpdateTexts(std::string_view language) const {
        return LoadText(Format("update/l10n/{0}/text/update", language)).value_or("");
    }

private:
    void Add(std::optional<PackageInfo> package) {
        if (package)
            mSources.LoadPkg(mEntries, std::move(*package));
    }

    AssetIndex mEntries{10};
    AssetSources mSources;
};

} // namespace

GameAppVers::GameAppVers() = default;
GameAppVers::~GameAppVers() = default;

bool GameAppVers::LoadConfig() {
    GameAppVers& self = Current();
    self.mVersl10nName = SystemInfo::IsChinese() ? kChinese : "en_us";
    const std::optional<std::string> text = self.LoadConfigPkg();
    if (!text)
        FWDebugUtil::LogError("load update config failed.");
    return text && self.SelectRoutes(*text);
}

std::optional<std::string> GameAppVers::LoadConfigPkg() {
    const ConfigPackage package;
    if (std::string script = package.LoadText("update/updateScript").value_or(""); !script.empty())
        scriptFile = std::move(script);
    mVersTexts = LocalizedTexts::LoadTexts(package.UpdateTexts(kChinese),
                                           mVersl10nName == kChinese ? "" : package.UpdateTexts(mVersl10nName));
    return package.LoadText("update/clicfg");
}

bool GameAppVers::SelectRoutes(std::string_view text) {
    mRouteCfg = nullptr;
    mAllCfg.reset();
    try {
        mAllCfg = std::make_unique<Json>(JsonHelper::Parse(text));
    } catch (const std::exception&) {
        FWDebugUtil::LogError("包内clicfg.txt解析json失败 !!!");
        return false;
    }
    constexpr std::string_view sign = AssetBundleUri::m_app_sign;
    const auto routes = mAllCfg->find(sign == "Dazedi" ? "Dev" : sign);
    if (routes == mAllCfg->end() || !routes->is_object()) {
        FWDebugUtil::LogError("RouteCfg == null   SignName:{0}", sign);
        return false;
    }
    mRouteCfg = &*routes;
    return true;
}

} // namespace peldram
