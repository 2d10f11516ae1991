// Facts about the device that the game runs on. Those of its graphics are in Graphics.
#pragma once

#include "core/Service.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace peldram {

// Scripts see these numbers.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

enum class DeviceType { Unknown, Handheld, Console, Desktop };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What cannot be found out is 0 or empty.
struct DeviceInfo {
    std::string model;
    std::string name;
    DeviceType type = DeviceType::Desktop;
    std::string uniqueIdentifier;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int processorMegahertz = 0;
    // In megabytes.
    int memorySize = 0;
};

// This process's share of memory, in bytes.
struct MemoryUse {
    std::int64_t allocated = 0;
    std::int64_t reserved = 0;
};

class SystemInfo : public Service<SystemInfo> {
public:
    // A locale's name, such as "de" or "zh_TW.UTF-8". An empty one means English.
    explicit SystemInfo(std::string_view locale);

    // The locale in which the user's environment asks for messages.
    static std::string UserLocale();

    static SystemLanguage Language() { return Current().mLanguage; }
    // In either script.
    static bool IsChinese();

    static const DeviceInfo& Device();
    static NetworkReachability InternetReachability();
    static MemoryUse Memory();
    // Tells the developer console what it may read. The order is the one the console shows.
    static void DescribeStatics();

private:
    SystemLanguage mLanguage;
    // Gathered on first use, which most runs never come to.
    std::optional<DeviceInfo> mDevice;
};

} // namespace peldram
