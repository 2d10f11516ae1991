// The values that a format string consumes, by position from 0. This keeps the formats free of the Lua stack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace peldram {

// A value that is missing or of another kind reads as zero or empty.
class ScriptValues {
public:
    virtual bool Has(std::size_t index) const = 0;
    virtual double Number(std::size_t index) = 0;
    virtual std::uint64_t ULong(std::size_t index) = 0;
    // Valid until the next value is read.
    virtual std::string_view Bytes(std::size_t index) = 0;

protected:
    ~ScriptValues() = default;
};

} // namespace peldram
