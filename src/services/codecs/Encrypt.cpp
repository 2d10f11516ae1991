#include "services/codecs/Encrypt.h"

#include "core/Log.h"
#include "core/UTF8.h"
#include "platform/engine/Random.h"

namespace peldram {
namespace {

std::uint8_t DrawKind() {
    return static_cast<std::uint8_t>(Random::Range(0, 252));
}

// Its own inverse.
std::uint8_t Scramble(std::uint8_t kind, std::uint8_t byte) {
    const int width = (kind & 3) + 1;
    const unsigned inverted = byte ^ 0xFFu;
    const unsigned middle = ((1u << (8 - 2 * width)) - 1) << width;
    return static_cast<std::uint8_t>((inverted & middle) | inverted << (8 - width) | inverted >> (8 - width));
}

std::string Scramble(std::uint8_t kind, std::string_view bytes) {
    std::string result(bytes);
    for (char& byte : result)
        byte = static_cast<char>(Scramble(kind, byte));
    return result;
}

} // namespace

std::uint8_t Encrypt::EncryptString(std::string_view text, std::string& byteArray) {
    const std::uint8_t kind = text.empty() ? 0 : DrawKind();
    byteArray = Scramble(kind, text);
    return kind;
}

std::string Encrypt::DecryptString(std::string_view byteArray) {
    return byteArray.empty() ? std::string() : RepairUtf8(Scramble(byteArray[0], byteArray.substr(1)));
}

void Encrypt::TestDecrypt() {
    for (int round = 0; round < 10000; ++round) {
        const std::uint8_t kind = DrawKind();
        const auto byte = static_cast<std::uint8_t>(Random::Range(0, 255));
        if (Scramble(kind, Scramble(kind, byte)) != byte)
            FWDebugUtil::LogError("DecryptString Error.{0},{1}", kind, byte ^ 0xFF);
    }
}

} // namespace peldram
