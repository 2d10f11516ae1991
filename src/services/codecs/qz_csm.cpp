#include "services/codecs/qz_csm.h"

namespace peldram {
namespace {

// Part of the file format: with another seed no existing cache file can be read.
constexpr std::uint32_t kTableSeed = 0x50454C44;

} // namespace

qz_csm::qz_csm() : mPristine(NibbleCipher::FromSeed(kTableSeed)), mWorking(mPristine) {}

void qz_csm::Encode(std::string& dat, std::string& key, int passes) {
    const NibbleCipher& cipher = Current().mWorking;
    cipher.Encode(dat, key, passes);
    key = cipher.NextKey(key, dat);
}

void qz_csm::Decode(std::string& dat, std::string& key, int passes) {
    const NibbleCipher& cipher = Current().mWorking;
    std::string next = cipher.NextKey(key, dat);
    cipher.Decode(dat, key, passes);
    key = std::move(next);
}

} // namespace peldram
