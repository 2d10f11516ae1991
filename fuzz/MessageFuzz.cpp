// Any ranges of data and key are either refused with nothing changed, or enciphered so that the other end can undo it.
#include "core/BuildSettings.h"
#include "services/messages/msger.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

using namespace peldram;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const BuildSettings settings(BuildSettings::Values{});
    const msger layer;
    FuzzedDataProvider input(bytes, size);
    // Mostly small, so that many ranges are good.
    const auto number = [&] {
        const int small = input.ConsumeIntegralInRange(-2, 20);
        return small == -2 ? input.ConsumeIntegral<int>() : small;
    };
    const int idx = number(), len = number(), kidx = number(), klen = number();
    const bool changeKey = input.ConsumeBool();
    const std::string key = input.ConsumeRandomLengthString(24);
    const std::string plain = input.ConsumeRemainingBytesAsString();

    std::string data = plain, senderKey = key, receiverKey = key;
    try {
        msger::encode2_with_idx(data, idx, len, senderKey, kidx, klen, changeKey);
        msger::decode2_with_idx(data, idx, len, receiverKey, kidx, klen, changeKey);
    } catch (const std::logic_error&) {
        // Refused.
    }
    if (data != plain || senderKey != receiverKey)
        std::abort();

    try {
        msger::WriteInt(idx, len, data);
        msger::WriteBytes(key, kidx, data);
        msger::encode2_with_clidx(data, idx, len, klen);
        msger::bit4_to_bit8array_nonew(msger::bit8_to_bit4array_with_idx(data, idx, len), data, kidx);
    } catch (const std::out_of_range&) {
        // Refused.
    }
    return 0;
}
