// Cuts the bytes that come from the developer console into frames: a text length and a data length (little-endian,
// four bytes each), then the text, then the data.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace peldram {

inline constexpr int k_pkg_head_size = 8;
// The limit of each of a frame's two parts.
inline constexpr int k_pkg_data_max = 0x200000;

struct TcpMessage {
    std::string text;
    std::string data;

    bool operator==(const TcpMessage&) const = default;
};

class FrameReader {
public:
    // Takes the next bytes, however they are cut, and appends each frame that they complete. False for a header with a
    // length that is 0 or above the limit: there is no telling where the next frame would begin.
    bool DoRecv(std::string_view bytes, std::deque<TcpMessage>& messages);

private:
    std::string mHeader;
    TcpMessage mMessage;
};

} // namespace peldram
