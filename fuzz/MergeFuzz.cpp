// A template line and a value. With every value present, arguments and a table must merge alike.

#include "support/ScriptFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const peldram::ScriptFuzzer fuzzer(R"(
        local template, value = ...
        local values = {value, -2^31, 0/0, 2^40, {}, 1.5, '12', true, '', 0}
        local listed, fromList = pcall(string.merge, template, unpack(values))
        local tabled, fromTable = pcall(string.merge, template, values)
        assert(listed == tabled)
        assert(fromList == fromTable or template:find('{%d%d'))
        local escaped = template:gsub('[{}]', '%0%0')
        assert(string.merge(escaped) == template)
    )");
    fuzzer.Feed(data, size);
    return 0;
}
