// MD5, for the digests that version lists and servers speak. It detects damage; it is no defence against tampering.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace peldram {

// A digest in progress, for data that comes in pieces.
class Md5 {
public:
    Md5();

    void Append(std::string_view bytes);
    // The 16 bytes of the digest. The object is then ready for the next message.
    std::string Finish();

private:
    void Reset();

    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> mContext;
};

std::string Md5Digest(std::string_view bytes);
// The digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

// Two lower-case digits per byte.
std::string ToHex(std::string_view bytes);

} // namespace peldram
