// The building blocks of a binary message to a game server: the header's layout, field writers and the cipher. Every
// range is checked before anything is changed; a bad one throws std::out_of_range.
#pragma once

#include "core/Service.h"
#include "services/codecs/NibbleCipher.h"

namespace peldram {

class msger : public Service<msger>, public NibbleForm {
public:
    // Where the header's fields are. All are little-endian.
    static constexpr int _pos_len = 0;
    static constexpr int _pos_mask = 4;
    static constexpr int _pos_type = 5;
    static constexpr int _pos_clidx = 6;
    static constexpr int _pos_cmd = 10;
    static constexpr int _pos_param = 12;
    static constexpr int _pos_seq0 = 16;
    static constexpr int _pos_t = 20;
    static constexpr int _pos_seq = 24;
    static constexpr int _pos_crc = 28;
    static constexpr int _pos_data = 32;
    static constexpr int _hdrlen = 32;
    // How much of the header is enciphered.
    static constexpr int _hdr_en_len = 12;

    // The cipher's tables come from the build setting message_cipher_seed.
    msger();

    static void WriteInt(int offset, std::uint32_t value, std::string& bytes);
    static void WriteShort(int offset, std::uint16_t value, std::string& bytes);
    static void WriteByte(int offset, std::uint8_t value, std::string& bytes);
    static void WriteBytes(std::string_view source, int offset, std::string& target);

    // Unix time.
    static std::uint32_t GetTime();

    static Nibbles bit8_to_bit4array_with_idx(std::string_view buf, int idx, int len);
    static void bit4_to_bit8array_nonew(const Nibbles& buf, std::string& rst, int idx);
    static void _4bit_encode(Nibbles& src, const Nibbles& key) { Current().mCipher.EncodePass(src, key); }
    static void _4bit_decode(Nibbles& src, const Nibbles& key) { Current().mCipher.DecodePass(src, key); }

    // With change_key, both directions write the same next key to the start of `key`, whatever kidx is.
    static void encode2_with_idx(std::string& dat, int idx, int len, std::string& key, int kidx, int klen,
                                 bool change_key);
    static void decode2_with_idx(std::string& dat, int idx, int len, std::string& key, int kidx, int klen,
                                 bool change_key);
    static void encode2(std::string& dat, std::string& key, bool change_key = false);
    static void decode2(std::string& dat, std::string& key, bool change_key = false);

    // The decipher table, which doubles as key material: all of it for the easy forms, 8 bytes for a client.
    static std::string m_d();
    static void encode2_easy(std::string& dat, int idx, int len);
    static void decode2_easy(std::string& dat, int idx, int len);
    static void encode2_with_clidx(std::string& dat, int idx, int len, int clidx);

    // Logs a text before, during and after a round trip through the cipher.
    static void Test(std::string dat);

private:
    NibbleCipher mCipher;
};

} // namespace peldram
