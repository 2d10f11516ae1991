// Notes how long one step of a load took, when the asset diagnostics are switched on.
#pragma once

#include <cstdint>
#include <string_view>

namespace peldram {

class LoadTimer {
public:
    // Both borrow their texts until the scope ends.
    static LoadTimer ForLoad(std::string_view step, std::string_view name);
    static LoadTimer ForRequest(std::string_view step, std::string_view name);

    LoadTimer(const LoadTimer&) = delete;
    LoadTimer& operator=(const LoadTimer&) = delete;
    ~LoadTimer();

private:
    LoadTimer(std::string_view note, std::string_view step, std::string_view name);

    std::string_view mNote;
    std::string_view mStep;
    std::string_view mName;
    bool mEnabled;
    std::int32_t mTick;
};

} // namespace peldram
