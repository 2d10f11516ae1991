// Small device services that the rest of the game reaches for: the time, the device's id and language, conversions of
// text, cache files and network probes. Main thread only.
#pragma once

#include "core/Math.h"
#include "core/Service.h"
#include "platform/engine/SystemInfo.h"
#include "platform/net/Network.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace peldram {

class qz_gameware : public Service<qz_gameware> {
public:
    struct Account {
        std::string name;
        std::string password;

        bool operator==(const Account&) const = default;
    };

    struct IcmpPacket {
        std::uint8_t Type = 0;
        std::uint8_t SubCode = 0;
        std::uint16_t CheckSum = 0;
        std::uint16_t Identifier = 0;
        std::uint16_t SequenceNumber = 0;
        std::string Data;
    };

    // Separates an account's name from its password in the accounts file.
    static constexpr std::string_view m_tag = "##|wd_bn|##";

    qz_gameware();

    // Times are whole seconds of the local wall clock since it read 1970-01-01 08:00. That is Unix time only in a zone
    // eight hours ahead of UTC, but stored stamps rely on it.
    static std::int32_t GetCurTime();
    static std::int32_t DateTimeToInt(std::chrono::local_time<std::chrono::microseconds> time);
    // Measures nLocalTimeDiff, and returns it.
    static std::int32_t GetTimeZoneDiffFromGMT8();
    // The local time of midnight in that zone: h hours plus m minutes, where m may be negative.
    static void GetDailyResetTick(int& h, int& m);
    // These take Unix time, and show it in the zone that nLocalTimeDiff gives.
    static std::string TimeIntToStr(std::int32_t n);
    static std::string HM_TimeIntToStr(std::int32_t n);
    static std::string HMS_TimeIntToStr(std::int32_t n);
    static std::string YMD_TimeIntToStr(std::int32_t n);

    // Empty until the activity has reported it.
    static const std::string& GetDeviceID();
    static std::string DeviceIdForAdmob() { return {}; }
    static SystemLanguage GetSystemLanguage() { return SystemInfo::Language(); }
    // The scripts' short code for the system language.
    static std::string_view GetCurLang();
    static int GetPhoneType() { return 20000; }
    static bool isPC() { return false; }
    static void SendMessage(std::string_view obj_name, std::string_view method_name,
                            const std::optional<std::string>& data = std::nullopt);
    // "url ADDRESS", "qrl ADDRESS" (which then quits), "cmd OBJECT,METHOD[,DATA]" or "apicmd COMMAND[,PARAMETER]".
    static void doStrCmd(std::string_view str);

    // Cut toward zero to n decimal places.
    static float FixFloat(float f, int n);
    static Vector3 FixVector3(Vector3 v, int n);
    // Lists separated by '*', or by ',' for the dot forms. An empty element is 0; one that is no number throws.
    static std::string_view cast_0(std::string_view str) { return str.empty() ? "0" : str; }
    static std::vector<std::int32_t> load_int(std::string_view s);
    static std::vector<std::int32_t> load_int_dot(std::string_view s);
    static std::vector<std::string> load_string(std::string_view s);
    static std::vector<std::string> load_string_dot(std::string_view s);
    static std::vector<float> load_float(std::string_view s);

    // Both stop at the first zero byte.
    static std::string_view StrAdd0(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }
    static std::string BytesToStr(std::string_view bytes);
    // Escapes every byte, letters too.
    static std::string UrlEncode(std::string_view str);
    static std::string Md5Sum(std::string_view str);
    static bool IsNumOrLetter(std::string_view str);
    // Lowest byte first.
    static std::string IPToStr(std::uint32_t nIP);
    static std::uint16_t NToH(std::uint16_t wPort);

    // Cache files are named relative to the cache folder, and a name that leads out of it is refused. Files are
    // replaced whole or not at all. Failures throw, except where a result tells of them.
    static const std::string& GetCachePath();
    static bool CacheFileIsExists(std::string_view file);
    static bool CopyCacheFile(std::string_view from, std::string_view to);
    // Takes a full path.
    static std::optional<std::string> EnsureExistsPath(const std::string& path);
    static void EnsureUserPath() { EnsureLangPath("user"); }
    static void EnsureLangPath(std::string_view n);
    static void WriteAllBytes(std::string_view Filename, std::string_view buf);
    static void DeleteFile(std::string_view Filename);
    // The file does not record its flags: the reader must give the same. A missing or damaged file reads as empty.
    static void WriteFile(std::string_view Filename, std::string_view text, bool compress = false, bool cipher = false);
    static std::string ReadFile(std::string_view Filename, bool compress = false, bool cipher = false);
    static bool json_decompress(std::string_view srcData, std::string& buf);
    static void Cipher(std::string& buf, bool encrypt);

    // The last three accounts, newest first, in "user/acct.txt", and a guest's name in "user/guest.txt". A name or
    // password that would not read back as written is refused with an exception.
    static void ReadAcct();
    static void WriteAcct(std::string_view path, const std::string& acct, const std::string& pass);

    // The probes block, for at most four seconds of lookup (or as long as it takes, from gethostip on) plus the
    // timeout. One of the host's addresses, picked at random.
    static std::optional<IpAddress> GetAddressFromHost(const std::string& host);
    static std::string GetIPFromHost(const std::string& host);
    // Milliseconds until "HOST:PORT" answers a datagram, or -1.
    static int MyPingByUDP(std::string_view host, int timeout);
    // The host's first IPv4 address. Throws when the lookup fails.
    static std::string gethostip(const std::string& szHost);
    // Milliseconds until the ICMP echo comes back. Both throw when the system allows no such socket. Ping fails with
    // -1; MyPing with -1 for the lookup, -4 for sending, -5 for receiving and -6 for no reply.
    static int Ping(const std::string& ip, int timeout);
    static int MyPing(const std::string& host, int timeout);
    // The number of bytes written, or -1 when that is not PacketSize.
    static int Serialize(const IcmpPacket& packet, std::string& Buffer, int PacketSize, int PingData);
    static std::uint16_t checksum(std::span<const std::uint16_t> buffer, int size);

    // Added to every current time.
    std::int32_t nSvrTimeDiff = 0;
    // How many seconds the device's zone is ahead of UTC+8; 0 until it is measured.
    std::int32_t nLocalTimeDiff = 0;
    // The key of the cache files, from the build setting cache_cipher_key.
    std::string szKey;
    std::optional<std::vector<Account>> m_acct;
    // The application archive.
    std::string dataPath;
};

} // namespace peldram
