// A composite format line and a value. The same text with its braces doubled must format to itself.

#include "support/ScriptFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const peldram::ScriptFuzzer fuzzer(R"(
        local format, value = ...
        pcall(string.CSFormat, format, value, 1.5, true, '')
        local escaped = format:gsub('[{}]', '%0%0')
        assert(string.CSFormat(escaped, value) == format)
    )");
    fuzzer.Feed(data, size);
    return 0;
}
