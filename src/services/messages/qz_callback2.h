// Routes the commands that come from a server to the script functions registered for them.
#pragma once

#include "platform/binding/LuaRef.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace peldram {

class qz_callback2 {
public:
    // Registers the function at that position of the script stack. A command belongs to the name that first took it:
    // only that name can replace or remove its function.
    void SetOnCallBack(std::int32_t cmdType, std::int32_t cmd, int index, std::string_view name);
    void RemoveCallBack(std::int32_t cmdType, std::int32_t cmd, std::string_view name);

    // Calls function(cmdType, cmd, param, data), with nil for no data. A failure is logged.
    void InvokeCallBack(std::int32_t cmdType, std::int32_t cmd, std::int32_t param, std::string_view data);

    void ClearLuaCallback() { callBackMapLua.clear(); }
    void Dispose() { ClearLuaCallback(); }

    // Announces a gate, home or room STATUS to the script frames, by its name. Any other value does nothing.
    static void InvokeSignalS(std::int32_t msg);

private:
    struct LuaFunc {
        LuaFunction m_ref;
        std::string m_name;
    };

    static std::uint32_t MakeEventName(std::uint32_t cmdType, std::uint32_t cmd) { return cmd | cmdType << 16; }

    std::unordered_map<std::uint32_t, LuaFunc> callBackMapLua;
};

} // namespace peldram
