// A format line and a record: whatever unpacks must pack back into the bytes that it came from.

#include "support/ScriptFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const peldram::ScriptFuzzer fuzzer(R"(
        local format, record = ...
        pcall(string.pack, format, record, -1, 2^53, 0/0, format)
        local function repack(unpacked, ...)
            if not unpacked or format:find('[df]') or #record > 64000 then return end
            assert(string.head_of(record, string.pack(format, ...)))
        end
        repack(pcall(string.unpack, format, record))
    )");
    fuzzer.Feed(data, size);
    return 0;
}
