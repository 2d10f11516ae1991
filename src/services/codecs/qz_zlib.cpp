#include "services/codecs/qz_zlib.h"

#include "core/ScopeExit.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <limits>

namespace peldram {
namespace {

constexpr std::size_t kMaxSize = std::numeric_limits<int>::max();

void SetInput(z_stream& stream, std::string_view src) {
    stream.next_in = reinterpret_cast<const Bytef*>(src.data());
    stream.avail_in = static_cast<uInt>(src.size());
}

void SetOutput(z_stream& stream, std::span<char> dst) {
    stream.next_out = reinterpret_cast<Bytef*>(dst.data());
    stream.avail_out = static_cast<uInt>(std::min(dst.size(), kMaxSize));
}

int Result(const z_stream& stream, int status) {
    if (status == Z_STREAM_END)
        return static_cast<int>(stream.total_out);
    // zlib's one positive failure would read as a byte count.
    return status == Z_NEED_DICT ? Z_DATA_ERROR : status;
}

} // namespace

int qz_zlib::compress(std::string_view src, std::span<char> dst, int level) {
    z_stream stream{};
    if (src.size() > kMaxSize || deflateInit(&stream, level) != Z_OK)
        return Z_STREAM_ERROR;
    const ScopeExit end([&] { deflateEnd(&stream); });
    SetInput(stream, src);
    SetOutput(stream, dst);
    return Result(stream, deflate(&stream, Z_FINISH));
}

int qz_zlib::uncompress(std::string_view src, std::span<char> dst) {
    z_stream stream{};
    if (src.size() > kMaxSize || inflateInit(&stream) != Z_OK)
        return Z_STREAM_ERROR;
    const ScopeExit end([&] { inflateEnd(&stream); });
    SetInput(stream, src);
    SetOutput(stream, dst);
    return Result(stream, inflate(&stream, Z_NO_FLUSH));
}

int qz_zlib::getplainsize(std::string_view src, int tsize) {
    z_stream stream{};
    if (tsize <= 0 || src.size() > kMaxSize || inflateInit(&stream) != Z_OK)
        return -1;
    const ScopeExit end([&] { inflateEnd(&stream); });
    SetInput(stream, src);
    std::string scratch(tsize, '\0');
    int status = Z_OK;
    while (status == Z_OK) {
        SetOutput(stream, scratch);
        status = inflate(&stream, Z_NO_FLUSH);
        if (stream.total_out > kMaxSize)
            return -1;
    }
    return status == Z_STREAM_END ? static_cast<int>(stream.total_out) : -1;
}

std::size_t qz_zlib::CompressBound(std::size_t size) {
    return compressBound(size);
}

std::string qz_zlib::Zip::Compress(std::string_view data) {
    std::string packed(data.size(), '\0');
    packed.resize(std::max(compress(data, packed, Z_BEST_COMPRESSION), 0));
    return packed;
}

std::string qz_zlib::Zip::Uncompress(std::string_view data) {
    std::string plain(std::max(getplainsize(data), 0), '\0');
    plain.resize(std::max(uncompress(data, plain), 0));
    return plain;
}

} // namespace peldram
