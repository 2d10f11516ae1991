// Compression and expansion of whole buffers as zlib streams. Failures are told by the results, never thrown.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace peldram {

struct qz_zlib {
    // Both give the number of bytes written once the stream is complete; 0 when it is not, negative on an error.
    static int compress(std::string_view src, std::span<char> dst, int level = -1);
    static int uncompress(std::string_view src, std::span<char> dst);

    // The expanded size, counted through a scratch buffer of tsize bytes; -1 for a damaged or cut stream.
    static int getplainsize(std::string_view src, int tsize = 128);

    // Room enough to compress any data of this size.
    static std::size_t CompressBound(std::size_t size);

    // Empty on any failure, which includes data that compression would make longer.
    struct Zip {
        static std::string Compress(std::string_view data);
        static std::string Uncompress(std::string_view data);
    };
};

} // namespace peldram
