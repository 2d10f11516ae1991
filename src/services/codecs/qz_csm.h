// The nibble cipher with the tables of the cache files.
#pragma once

#include "core/Service.h"
#include "services/codecs/NibbleCipher.h"

namespace peldram {

class qz_csm : public Service<qz_csm>, public NibbleForm {
public:
    qz_csm();

    // Other tables, until the next reset. Every cache file resets them.
    static void setMapping(const NibbleCipher::Table& e, const NibbleCipher::Table& d) { Current().mWorking = {e, d}; }
    static void resetMapping() { Current().mWorking = Current().mPristine; }

    static void _4bit_encode(Nibbles& dat, const Nibbles& key) { Current().mWorking.EncodePass(dat, key); }
    static void _4bit_decode(Nibbles& dat, const Nibbles& key) { Current().mWorking.DecodePass(dat, key); }

    // Two or three passes, in place. Both directions leave the same next key in `key`.
    static void encode2(std::string& dat, std::string& key) { Encode(dat, key, 2); }
    static void decode2(std::string& dat, std::string& key) { Decode(dat, key, 2); }
    static void encode3(std::string& dat, std::string& key) { Encode(dat, key, 3); }
    static void decode3(std::string& dat, std::string& key) { Decode(dat, key, 3); }

private:
    static void Encode(std::string& dat, std::string& key, int passes);
    static void Decode(std::string& dat, std::string& key, int passes);

    const NibbleCipher mPristine;
    NibbleCipher mWorking;
};

} // namespace peldram
