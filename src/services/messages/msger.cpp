#include "services/messages/msger.h"

#include "core/BuildSettings.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/UTF8.h"
#include "platform/engine/Time.h"
#include "services/codecs/CheckedRange.h"

#include <algorithm>

namespace peldram {
namespace {

constexpr int kPasses = 2;
constexpr int kClientKeySize = 8;

int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

std::string AsAscii(std::string bytes) {
    std::ranges::replace_if(
        bytes, [](unsigned char byte) { return byte > 127; }, '?');
    return bytes;
}

} // namespace

msger::msger()
    : mCipher(
          NibbleCipher::FromSeed(ParseNumber<std::int32_t>(BuildSettings::Text("message_cipher_seed")).value_or(0))) {}

void msger::WriteInt(int offset, std::uint32_t value, std::string& bytes) {
    WriteLittleEndian(bytes, offset, value);
}

void msger::WriteShort(int offset, std::uint16_t value, std::string& bytes) {
    WriteLittleEndian(bytes, offset, value);
}

void msger::WriteByte(int offset, std::uint8_t value, std::string& bytes) {
    WriteLittleEndian(bytes, offset, value);
}

void msger::WriteBytes(std::string_view source, int offset, std::string& target) {
    std::ranges::copy(source, WritableRange(target, offset, std::ssize(source)).begin());
}

std::uint32_t msger::GetTime() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::to_time_t(Time::WallClock()));
}

Nibbles msger::bit8_to_bit4array_with_idx(std::string_view buf, int idx, int len) {
    return bit8_to_bit4array(CheckedRange(buf, idx, len));
}

void msger::bit4_to_bit8array_nonew(const Nibbles& buf, std::string& rst, int idx) {
    bit4_to_bit8array(buf, WritableRange(rst, idx, std::ssize(buf) / 2));
}

void msger::encode2_with_idx(std::string& dat, int idx, int len, std::string& key, int kidx, int klen,
                             bool change_key) {
    const NibbleCipher& cipher = Current().mCipher;
    const std::span<char> data = WritableRange(dat, idx, len);
    const std::string_view used = CheckedRange(key, kidx, klen);
    cipher.Encode(data, used, kPasses);
    if (change_key && !data.empty())
        WriteBytes(cipher.NextKey(used, data), 0, key);
}

void msger::decode2_with_idx(std::string& dat, int idx, int len, std::string& key, int kidx, int klen,
                             bool change_key) {
    const NibbleCipher& cipher = Current().mCipher;
    const std::span<char> data = WritableRange(dat, idx, len);
    const std::string used(CheckedRange(key, kidx, klen));
    if (change_key && !data.empty())
        WriteBytes(cipher.NextKey(used, data), 0, key);
    cipher.Decode(data, used, kPasses);
}

void msger::encode2(std::string& dat, std::string& key, bool change_key) {
    encode2_with_idx(dat, 0, Size(dat), key, 0, Size(key), change_key);
}

void msger::decode2(std::string& dat, std::string& key, bool change_key) {
    decode2_with_idx(dat, 0, Size(dat), key, 0, Size(key), change_key);
}

std::string msger::m_d() {
    const NibbleCipher::Table& table = Current().mCipher.m_d;
    return {table.begin(), table.end()};
}

void msger::encode2_easy(std::string& dat, int idx, int len) {
    Current().mCipher.Encode(WritableRange(dat, idx, len), m_d(), kPasses);
}

void msger::decode2_easy(std::string& dat, int idx, int len) {
    Current().mCipher.Decode(WritableRange(dat, idx, len), m_d(), kPasses);
}

void msger::encode2_with_clidx(std::string& dat, int idx, int len, int clidx) {
    Current().mCipher.Encode(WritableRange(dat, idx, len), CheckedRange(m_d(), clidx, kClientKeySize), kPasses);
}

void msger::Test(std::string dat) {
    FWDebugUtil::Log("before en:" + AsAscii(dat));
    encode2_easy(dat, 0, Size(dat));
    FWDebugUtil::Log("after en:" + AsAscii(dat));
    decode2_easy(dat, 0, Size(dat));
    FWDebugUtil::Log("after de:" + AsAscii(dat));
    FWDebugUtil::Log("str:" + RepairUtf8(dat));
}

} // namespace peldram
