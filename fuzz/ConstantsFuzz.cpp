// A constant-definition text either loads or is refused with an error.

#include "script/strings/LuaRgsXCode.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        peldram::LuaRgsXCode::Parse({reinterpret_cast<const char*>(data), size});
    } catch (const std::runtime_error&) {
    }
    return 0;
}
