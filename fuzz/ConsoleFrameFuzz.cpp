// Whatever the console sends and however it is cut, the same frames come out, and each record survives a round trip.
#include "services/TextRecord.h"
#include "services/console/FrameReader.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

using namespace peldram;

namespace {

// Stops early once DoRecv returns false, keeping the messages read so far. The last piece may be
// short: 10 bytes in pieces of 4 arrive as 4, 4 and 2. Empty input skips the loop, so a piece of 0
// does no harm.
std::deque<TcpMessage> ReadInPieces(std::string_view bytes, std::size_t piece) {
    FrameReader reader;
    std::deque<TcpMessage> messages;
    for (std::size_t at = 0; at < bytes.size() && reader.DoRecv(bytes.substr(at, piece), messages);)
        at += piece;
    return messages;
}

std::optional<TextRecord> ParseIfValid(std::string_view text) {
    try {
        return TextRecord::Parse(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::deque<TcpMessage> messages = ReadInPieces(bytes, size);
    // Pieces of 1 to 13 bytes: an input of 30 is cut into fives.
    if (messages != ReadInPieces(bytes, 1 + size % 13))
        std::abort();
    for (const TcpMessage& message : messages) {
        const std::optional<TextRecord> record = ParseIfValid(message.text);
        // This Parse runs outside ParseIfValid, so refusing the record's own JSON also ends the
        // run.
        if (record && TextRecord::Parse(record->ToJson())->Fields() != record->Fields())
            std::abort();
    }
    return 0;
}
