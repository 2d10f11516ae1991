#include "services/device/qz_gameware.h"

#include "core/BuildSettings.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "services/plugins/iap.h"

#include <ctime>

namespace peldram {
namespace {

constexpr std::chrono::seconds kGmt8 = std::chrono::hours(8);

constexpr std::pair<SystemLanguage, std::string_view> kLanguageCodes[] = {
    {SystemLanguage::Arabic, "ara"}, {SystemLanguage::Czech, "cs"},      {SystemLanguage::Danish, "dan"},
    {SystemLanguage::Dutch, "nl"},   {SystemLanguage::Finnish, "fin"},   {SystemLanguage::French, "fra"},
    {SystemLanguage::German, "de"},  {SystemLanguage::Greek, "el"},      {SystemLanguage::Hungarian, "hu"},
    {SystemLanguage::Italian, "it"}, {SystemLanguage::Japanese, "jp"},   {SystemLanguage::Korean, "kor"},
    {SystemLanguage::Polish, "pl"},  {SystemLanguage::Portuguese, "pt"}, {SystemLanguage::Romanian, "rom"},
    {SystemLanguage::Russian, "ru"}, {SystemLanguage::Spanish, "spa"},   {SystemLanguage::Swedish, "swe"},
    {SystemLanguage::Thai, "th"},
};

std::chrono::seconds ZoneOffset(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

std::string FormatTime(std::int32_t unixTime, const char* pattern) {
    const std::time_t seconds = std::time_t{unixTime} + qz_gameware::Current().nLocalTimeDiff + kGmt8.count();
    std::tm fields{};
    ::gmtime_r(&seconds, &fields);
    char text[32];
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

} // namespace

qz_gameware::qz_gameware()
    : szKey(BuildSettings::Text("cache_cipher_key")), dataPath(Application::Current().dataPath) {}

std::int32_t qz_gameware::GetCurTime() {
    using namespace std::chrono;
    const system_clock::time_point now = Time::WallClock();
    const local_time<microseconds> local(floor<microseconds>(now.time_since_epoch()) + ZoneOffset(now));
    return WrappingAdd(DateTimeToInt(local), Current().nSvrTimeDiff);
}

std::int32_t qz_gameware::DateTimeToInt(std::chrono::local_time<std::chrono::microseconds> time) {
    return static_cast<std::int32_t>((time.time_since_epoch() - kGmt8) / std::chrono::seconds(1));
}

std::int32_t qz_gameware::GetTimeZoneDiffFromGMT8() {
    return Current().nLocalTimeDiff = static_cast<std::int32_t>((ZoneOffset(Time::WallClock()) - kGmt8).count());
}

void qz_gameware::GetDailyResetTick(int& h, int& m) {
    const std::int32_t diff = Current().nLocalTimeDiff;
    h = diff / 3600 + (diff <= -3600 ? 24 : 0);
    if (h > 24)
        h -= 24;
    m = diff % 3600 / 60;
}

std::string qz_gameware::TimeIntToStr(std::int32_t n) {
    return FormatTime(n, "%m-%d %H:%M");
}

std::string qz_gameware::HM_TimeIntToStr(std::int32_t n) {
    return FormatTime(n, "%H:%M");
}

std::string qz_gameware::HMS_TimeIntToStr(std::int32_t n) {
    return FormatTime(n, "%Y-%m-%d %H:%M");
}

std::string qz_gameware::YMD_TimeIntToStr(std::int32_t n) {
    return FormatTime(n, "%Y-%m-%d");
}

const std::string& qz_gameware::GetDeviceID() {
    return iap::GetDevToken();
}

std::string_view qz_gameware::GetCurLang() {
    if (SystemInfo::IsChinese())
        return iap::instance && iap::instance->do_cmd("isCN", "") != 0 ? "zh" : "cht";
    for (const auto& [language, code] : kLanguageCodes) {
        if (language == GetSystemLanguage())
            return code;
    }
    return "en";
}

void qz_gameware::SendMessage(std::string_view obj_name, std::string_view method_name,
                              const std::optional<std::string>& data) {
    if (const Handle<GameObject> object = GameObject::Find(obj_name))
        object->SendMessage(method_name, data);
}

void qz_gameware::doStrCmd(std::string_view str) {
    const std::vector<std::string_view> words = Split(str, ' ', 2);
    const std::string_view rest = words.size() > 1 ? words[1] : "";
    if (words[0] == "url" || words[0] == "qrl") {
        Application::OpenUrl(std::string(rest));
        if (words[0] == "qrl")
            Application::Current().quitRequested = true;
    } else if (words[0] == "cmd") {
        const std::vector<std::string_view> parts = Split(rest, ',', 3);
        if (parts.size() > 1)
            SendMessage(parts[0], parts[1], parts.size() > 2 ? std::optional<std::string>(parts[2]) : std::nullopt);
    } else if (words[0] == "apicmd") {
        const std::vector<std::string_view> parts = Split(rest, ',', 2);
        iap::instance->do_cmd(std::string(parts[0]), std::string(parts.size() > 1 ? parts[1] : ""));
    }
}

} // namespace peldram
