/*
 * Answers questions about the machine and the user's language from system calls, Linux's /proc and
 * /sys files and the environment. The locale given to the constructor is matched against a table
 * of language codes once, and the result is kept. Device facts are gathered by the first call of
 * Device() and kept as well, while reachability and memory use are read afresh at each call.
 * DescribeStatics() registers named values, and those about the device go through Device(), so
 * they share that one gathering.
 */
#include "platform/engine/SystemInfo.h"

#include "core/Md5.h"
#include "core/Numbers.h"
#include "core/ScopeExit.h"
#include "core/StaticProperties.h"
#include "core/Text.h"
#include "platform/engine/graphics/Graphics.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace peldram {
namespace {

// The ISO 639-1 codes of each language, in the order of SystemLanguage.
constexpr std::string_view kLanguageCodes[] = {"af", "ar",       "eu", "be", "bg", "ca", "zh",       "cs", "da", "nl",
                                               "en", "et",       "fo", "fi", "fr", "de", "el",       "he", "hu", "is",
                                               "id", "it",       "ja", "ko", "lv", "lt", "no nb nn", "pl", "pt", "ro",
                                               "ru", "sr hr bs", "sk", "sl", "es", "sv", "th",       "tr", "uk", "vi"};
// An index in the table is cast straight to a SystemLanguage. This checks the length but not the
// order, so a new language must go in the same place in both.
static_assert(std::size(kLanguageCodes) == static_cast<int>(SystemLanguage::ChineseSimplified));

// Compares whole words, so "n" does not match "no nb nn".
bool IsOneOf(std::string_view word, std::string_view words) {
    return std::ranges::count(Split(words, ' '), word) > 0;
}

// Encoding and modifier are cut off, and case and separators evened out: "zh_TW.UTF-8" becomes
// "zh_tw", whose second part gives ChineseTraditional. A bare "zh" goes on to the table and gives
// Chinese, at index 6.
SystemLanguage LanguageOf(std::string_view locale) {
    const std::string name = ToLower(ReplaceAll(locale.substr(0, locale.find_first_of(".@")), "-", "_"));
    const std::vector<std::string_view> parts = Split(name, '_');
    // "C" and "POSIX" name no language, so they count as English, as an empty name does.
    if (name.empty() || IsOneOf(name, "c posix"))
        return SystemLanguage::English;
    if (parts[0] == "zh" && parts.size() > 1)
        return IsOneOf(parts[1], "hant tw hk mo") ? SystemLanguage::ChineseTraditional
                                                  : SystemLanguage::ChineseSimplified;
    for (std::size_t i = 0; i < std::size(kLanguageCodes); ++i) {
        if (IsOneOf(parts[0], kLanguageCodes[i]))
            return static_cast<SystemLanguage>(i);
    }
    return SystemLanguage::Unknown;
}

// Empty when the file can't be opened, which callers take as an unknown fact.
std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// Gives the text after the colon on the first line that starts with the name. The file repeats its
// lines for each processor, so the first processor answers for the others.
std::string ProcessorFact(std::string_view name) {
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(name))
            return std::string(Trim(std::string_view(line).substr(line.find(':') + 1)));
    }
    return {};
}

DeviceInfo GatherDeviceInfo() {
    // Zeroed, so that a failed call leaves empty strings.
    utsname system{};
    ::uname(&system);
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    // The type keeps its default, Desktop. The memory size is multiplied out before the shift
    // turns bytes into megabytes: 4194304 pages of 4096 bytes give 16384.
    return {
        .model = product.empty() ? system.machine : product,
        .name = system.nodename,
        // Hashed with the game's name, so that it cannot be matched with what other programs report of this machine.
        .uniqueIdentifier = Md5Hex("Peldram " + FirstLine("/etc/machine-id") + system.nodename),
        .operatingSystem = std::string(system.sysname) + " " + system.release,
        .processorType = ProcessorFact("model name"),
        .processorCount = static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN)),
        .processorMegahertz = RoundToInt(ParseNumber<double>(ProcessorFact("cpu MHz")).value_or(0)),
        .memorySize = static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) >> 20),
    };
}

} // namespace

SystemInfo::SystemInfo(std::string_view locale) : mLanguage(LanguageOf(locale)) {}

std::string SystemInfo::UserLocale() {
    // This is the precedence POSIX gives these variables. One that is set but empty counts as
    // unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return {};
}

bool SystemInfo::IsChinese() {
    using enum SystemLanguage;
    // Plain Chinese comes from a locale that names no script or region.
    return Language() == Chinese || Language() == ChineseSimplified || Language() == ChineseTraditional;
}

// The reference points into the current service and must not outlive it.
const DeviceInfo& SystemInfo::Device() {
    std::optional<DeviceInfo>& device = Current().mDevice;
    if (!device)
        device = GatherDeviceInfo();
    return *device;
}

// Judges by the network interfaces alone and contacts no host, so a local network without internet
// access counts as reachable.
NetworkReachability SystemInfo::InternetReachability() {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0)
        return NetworkReachability::NotReachable;
    // Set up after the check, since a failed call leaves no list to free. It covers both returns
    // below.
    const ScopeExit release([&] { ::freeifaddrs(interfaces); });
    NetworkReachability best = NetworkReachability::NotReachable;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An entry may come without an address.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Counts an interface that is running, has an IP address and is not the loopback. Masking
        // both flags and comparing with one tests the two conditions together.
        if ((family != AF_INET && family != AF_INET6) ||
            (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) != IFF_RUNNING)
            continue;
        // The system names its mobile broadband interfaces ww...
        if (!std::string_view(entry->ifa_name).starts_with("ww"))
            return NetworkReachability::ReachableViaLocalAreaNetwork;
        // The search goes on, because a later entry may be a local network, which wins over mobile
        // broadband.
        best = NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    return best;
}

MemoryUse SystemInfo::Memory() {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    // The first two fields are the total and the resident size, in pages. If the file can't be
    // read, both stay 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    const std::int64_t pageSize = ::sysconf(_SC_PAGESIZE);
    return {.allocated = residentPages * pageSize, .reserved = mappedPages * pageSize};
}

void SystemInfo::DescribeStatics() {
    constexpr const char* kDeviceTypes[] = {"Unknown", "Handheld", "Console", "Desktop"};
    // These wrap a pointer to a member in a function that fetches the value when called, so
    // building the list gathers nothing yet.
    const auto device = [](auto member) { return [member] { return StaticText(Device().*member); }; };
    const auto graphics = [](auto member) {
        return [member] { return StaticText(Graphics::Current().device.*member); };
    };
    StaticProperties::Add(
        "CorvaneEngine.SystemInfo",
        {{"deviceModel", device(&DeviceInfo::model)},
         {"deviceName", device(&DeviceInfo::name)},
         {"deviceType", [kDeviceTypes] { return StaticText(kDeviceTypes[static_cast<int>(Device().type)]); }},
         {"deviceUniqueIdentifier", device(&DeviceInfo::uniqueIdentifier)},
         {"graphicsDeviceName", graphics(&GraphicsDevice::name)},
         {"graphicsDeviceVendor", graphics(&GraphicsDevice::vendor)},
         {"graphicsDeviceVersion", graphics(&GraphicsDevice::version)},
         // Neither renderer can tell these two.
         {"graphicsMemorySize", [] { return StaticText(0); }},
         {"graphicsShaderLevel", [] { return StaticText(0); }},
         {"operatingSystem", device(&DeviceInfo::operatingSystem)},
         {"processorCount", device(&DeviceInfo::processorCount)},
         {"processorType", device(&DeviceInfo::processorType)},
         {"systemMemorySize", device(&DeviceInfo::memorySize)}});
}

} // namespace peldram
