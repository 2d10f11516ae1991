#include "assets/AssetBundleUri.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Text.h"
#include "services/codecs/qz_csm.h"
#include "services/codecs/qz_zlib.h"
#include "services/device/qz_gameware.h"
#include "services/qz_table.h"

#include <algorithm>
#include <filesystem>

namespace peldram {
namespace {

constexpr std::string_view kAccountsFile = "user/acct.txt";
constexpr std::string_view kGuestFile = "user/guest.txt";
constexpr std::size_t kMaxAccounts = 3;

std::string CachePath(std::string_view name) {
    if (!IsPathBelow(name))
        throw std::invalid_argument("the name leads out of the cache folder: " + std::string(name));
    return qz_gameware::GetCachePath() + std::string(name);
}

std::string Compress(std::string_view text) {
    std::string packed(qz_zlib::CompressBound(text.size()), '\0');
    const int size = qz_zlib::compress(text, packed);
    if (size <= 0)
        throw std::runtime_error(Format("compression failed with status {0}", size));
    packed.resize(size);
    return packed;
}

std::string AccountLine(const qz_gameware::Account& account) {
    constexpr std::string_view kTag = qz_gameware::m_tag;
    constexpr std::string_view kEndsTheLine("\r\n\0", 3);
    const std::string line = account.name + std::string(kTag) + account.password;
    // The tag can overlap itself, so the end of a name may form one together with the real tag's beginning.
    if (line.find(kTag) != account.name.size() || account.password.find(kTag) != std::string::npos ||
        line.find_first_of(kEndsTheLine) != std::string::npos)
        throw std::invalid_argument("an account's name and password may not hold the separator or a line break");
    return line;
}

// A line without the tag is a name without a password.
qz_gameware::Account ParseAccountLine(std::string_view line) {
    const auto takeField = [&line] {
        const std::string_view field = line.substr(0, line.find(qz_gameware::m_tag));
        line.remove_prefix(std::min(line.size(), field.size() + qz_gameware::m_tag.size()));
        return std::string(field);
    };
    line = line.substr(0, line.find_first_of("\r\n"));
    return {takeField(), takeField()};
}

} // namespace

const std::string& qz_gameware::GetCachePath() {
    return AssetBundleUri::Current().m_dir_root;
}

bool qz_gameware::CacheFileIsExists(std::string_view file) {
    return IsPathBelow(file) && FileExists(CachePath(file));
}

bool qz_gameware::CopyCacheFile(std::string_view from, std::string_view to) {
    try {
        WriteAllBytes(to, peldram::ReadFile(CachePath(from)));
        return true;
    } catch (const std::exception& e) {
        FWDebugUtil::LogNote("Copy from:{0}, to:{1} FAIL! ,{2}", GetCachePath() + std::string(from),
                             GetCachePath() + std::string(to), e.what());
        return false;
    }
}

std::optional<std::string> qz_gameware::EnsureExistsPath(const std::string& path) {
    try {
        CreateDirectories(path);
        return path;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void qz_gameware::EnsureLangPath(std::string_view n) {
    CreateDirectories(CachePath(n));
}

void qz_gameware::WriteAllBytes(std::string_view Filename, std::string_view buf) {
    ReplaceFile(CachePath(Filename), buf);
}

void qz_gameware::DeleteFile(std::string_view Filename) {
    if (const std::string path = CachePath(Filename); FileExists(path))
        std::filesystem::remove(path);
}

void qz_gameware::WriteFile(std::string_view Filename, std::string_view text, bool compress, bool cipher) {
    std::string data = compress ? Compress(text) : std::string(text);
    // Empty data has nothing to encipher, so it needs no key either.
    if (cipher && !data.empty())
        Cipher(data, true);
    WriteAllBytes(Filename, data);
}

std::string qz_gameware::ReadFile(std::string_view Filename, bool compress, bool cipher) {
    const std::string path = CachePath(Filename);
    if (!FileExists(path))
        return {};
    std::string data = peldram::ReadFile(path);
    if (cipher && !data.empty())
        Cipher(data, false);
    return BytesToStr(compress ? qz_zlib::Zip::Uncompress(data) : data);
}

bool qz_gameware::json_decompress(std::string_view srcData, std::string& buf) {
    std::string plain = qz_zlib::Zip::Uncompress(srcData);
    if (plain.empty())
        return false;
    buf = std::move(plain);
    return true;
}

void qz_gameware::Cipher(std::string& buf, bool encrypt) {
    qz_csm::resetMapping();
    std::string key = Current().szKey;
    if (encrypt)
        qz_csm::encode2(buf, key);
    else
        qz_csm::decode2(buf, key);
}

void qz_gameware::ReadAcct() {
    const std::string text = ReadFile(kAccountsFile, false, true);
    std::vector<Account>& accounts = Current().m_acct.emplace();
    std::ptrdiff_t offset = 0;
    while (const std::optional<std::string_view> line = qz_table::readLine(text, offset)) {
        offset += std::ssize(*line);
        if (Account account = ParseAccountLine(*line); !account.name.empty())
            accounts.push_back(std::move(account));
    }
}

void qz_gameware::WriteAcct(std::string_view path, const std::string& acct, const std::string& pass) {
    if (path == kGuestFile)
        WriteFile(path, acct.empty() ? "" : AccountLine({acct, ""}), false, true);
    if (path != kAccountsFile)
        return;

    if (!Current().m_acct)
        ReadAcct();
    std::vector<Account> accounts = {{acct, pass}};
    std::string text = AccountLine(accounts.front());
    for (const Account& older : *Current().m_acct) {
        if (older.name != acct && accounts.size() < kMaxAccounts) {
            accounts.push_back(older);
            text += "\r\n" + older.name + std::string(m_tag) + older.password;
        }
    }
    WriteFile(path, text, false, true);
    Current().m_acct = std::move(accounts);
}

} // namespace peldram
