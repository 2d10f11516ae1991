#include "services/console/StaticProperties.h"

#include "assets/AssetBundleUri.h"
#include "core/Format.h"
#include "core/settings/GameGlobal.h"
#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"
#include "platform/engine/graphics/Graphics.h"

namespace peldram {
namespace {

using Properties = std::vector<TextRecord::Field>;

// The console expects the system-information record in this order.
Properties OfSystemInfo() {
    constexpr const char* kDeviceTypes[] = {"Unknown", "Handheld", "Console", "Desktop"};
    const DeviceInfo& device = SystemInfo::Device();
    const GraphicsDevice& graphics = Graphics::Current().device;
    return {{"deviceModel", device.model},
            {"deviceName", device.name},
            {"deviceType", kDeviceTypes[static_cast<int>(device.type)]},
            {"deviceUniqueIdentifier", device.uniqueIdentifier},
            {"graphicsDeviceName", graphics.name},
            {"graphicsDeviceVendor", graphics.vendor},
            {"graphicsDeviceVersion", graphics.version},
            // Neither renderer can tell these two.
            {"graphicsMemorySize", "0"},
            {"graphicsShaderLevel", "0"},
            {"operatingSystem", device.operatingSystem},
            {"processorCount", FormatValue(device.processorCount)},
            {"processorType", device.processorType},
            {"systemMemorySize", FormatValue(device.memorySize)}};
}

Properties OfApplication() {
    const Application& application = Application::Current();
    return {{"dataPath", application.dataPath},
            {"persistentDataPath", application.persistentDataPath},
            {"platform", std::string(Application::kPlatform)},
            {"targetFrameRate", FormatValue(application.targetFrameRate)},
            {"runInBackground", FormatValue(application.runInBackground)}};
}

Properties OfScreen() {
    return {{"width", FormatValue(Screen::Width())},
            {"height", FormatValue(Screen::Height())},
            {"dpi", FormatValue(Screen::Dpi())}};
}

Properties OfTime() {
    return {{"frameCount", FormatValue(Time::FrameCount())},
            {"time", FormatValue(Time::Scaled())},
            {"deltaTime", FormatValue(Time::Delta())},
            {"timeScale", FormatValue(Time::Scale())}};
}

Properties OfAssetBundleUri() {
    return {{"dataPath", AssetBundleUri::dataPath()},
            {"persistentDataPath", AssetBundleUri::persistentDataPath()},
            {"appVersion", AssetBundleUri::appVersion()},
            {"currentVersion", AssetBundleUri::currentVersion()}};
}

Properties OfGameGlobal() {
    const GameGlobal& global = GameGlobal::Current();
    return {{"FPS", FormatValue(global.FPS)},
            {"IsEEA", FormatValue(global.IsEEA)},
            {"NoADS", FormatValue(global.NoADS)},
            {"TestADS", FormatValue(global.TestADS)},
            {"OptIP", global.OptIP},
            {"SwitchMusic", FormatValue(global.SwitchMusic)},
            {"IsAppStarted", FormatValue(global.IsAppStarted)}};
}

constexpr std::pair<std::string_view, Properties (*)()> kTypes[] = {
    {"CorvaneEngine.SystemInfo", OfSystemInfo},
    {"CorvaneEngine.Application", OfApplication},
    {"CorvaneEngine.Screen", OfScreen},
    {"CorvaneEngine.Time", OfTime},
    {"Tarvo.AssetBundleUri", OfAssetBundleUri},
    {"AssetBundleUri", OfAssetBundleUri},
    {"GameGlobal", OfGameGlobal},
};

} // namespace

std::vector<TextRecord::Field> ReadStaticProperties(std::string_view type) {
    for (const auto& [name, read] : kTypes) {
        if (name == type)
            return read();
    }
    throw std::invalid_argument(Format("there is no type {0}", type));
}

std::string ReadStaticProperty(std::string_view item) {
    const std::size_t point = item.rfind('.');
    if (point == std::string_view::npos)
        throw std::invalid_argument("a property is named TYPE.PROPERTY");
    for (const auto& [name, value] : ReadStaticProperties(item.substr(0, point))) {
        if (name == item.substr(point + 1))
            return value;
    }
    throw std::invalid_argument("the type has no such property");
}

} // namespace peldram
