#include "services/console/FrameReader.h"

#include "core/UTF8.h"
#include "services/codecs/CheckedRange.h"

#include <utility>

namespace peldram {
namespace {

// Moves bytes over until the part has its size, and tells whether it has.
bool Fill(std::string& part, std::size_t size, std::string_view& bytes) {
    const std::string_view taken = bytes.substr(0, size - part.size());
    part.reserve(size);
    part += taken;
    bytes.remove_prefix(taken.size());
    return part.size() == size;
}

bool IsPartSize(std::int32_t size) {
    return size >= 1 && size <= k_pkg_data_max;
}

} // namespace

bool FrameReader::DoRecv(std::string_view bytes, std::deque<TcpMessage>& messages) {
    while (Fill(mHeader, k_pkg_head_size, bytes)) {
        const auto textSize = ReadLittleEndian<std::int32_t>(mHeader, 0);
        const auto dataSize = ReadLittleEndian<std::int32_t>(mHeader, 4);
        if (!IsPartSize(textSize) || !IsPartSize(dataSize))
            return false;
        if (!Fill(mMessage.text, textSize, bytes) || !Fill(mMessage.data, dataSize, bytes))
            break;
        mMessage.text = RepairUtf8(mMessage.text);
        messages.push_back(std::exchange(mMessage, {}));
        mHeader.clear();
    }
    return true;
}

} // namespace peldram
