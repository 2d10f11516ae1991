// Feeds fuzz input to a Lua function in a game without the sample's scripts. The function gets the input's first line
// and the rest; an error that escapes it is a finding.
#pragma once

#include "script/LuaRgsHelper.h"
#include "support/Scripts.h"

#include <cstdlib>
#include <iostream>

namespace peldram {

class ScriptFuzzer {
public:
    // `body` is the source of the function, which finds its two arguments in `...`.
    explicit ScriptFuzzer(std::string_view body) {
        StartBareScripts(mHost);
        Check(LoadChunk(LuaRgsHelper::State(), body, "=fuzzer"));
        mFunction = LuaRef::Pop(LuaRgsHelper::State());
    }

    void Feed(const std::uint8_t* data, std::size_t size) const {
        const std::string_view input(reinterpret_cast<const char*>(data), size);
        const std::string_view first = input.substr(0, input.find('\n'));
        const int count = LuaRgsHelper::Put(mFunction, first, input.substr(std::min(first.size() + 1, size)));
        Check(lua_pcall(LuaRgsHelper::State(), count - 1, 0, 0) == 0);
    }

private:
    static void Check(bool succeeded) {
        if (succeeded)
            return;
        std::cerr << ErrorText(LuaRgsHelper::State()) << '\n';
        std::abort();
    }

    TestHost mHost;
    LuaRef mFunction;
};

} // namespace peldram
