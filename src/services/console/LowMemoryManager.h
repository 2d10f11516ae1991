// Gives memory back when the system runs short, and offers a sender of statistics for the developer console.
#pragma once

#include "platform/engine/scene/GameObject.h"

#include <chrono>

namespace peldram {

class LowMemoryManager final : public Component {
public:
    PELDRAM_TYPE

    // The size of the stat record's data: twelve 32-bit words.
    static constexpr int StatInfoSize = 48;

    static constinit inline Handle<LowMemoryManager> instance;

    // Attaches the watcher, unless there is one.
    static void Load(GameObject& go);

    // Also reached by a message of that name.
    void ReceivedMemoryWarning();

    // For whoever wants the statistics to call once a frame: sends them every second, with the number of calls.
    void OnUnsafeUpdate();
    void SendStatData(std::int32_t fpsCount);

private:
    void OnCreated() override { instance = this; }
    bool OnMessage(std::string_view name, const std::optional<std::string>& data) override;

    std::string statData;
    std::chrono::system_clock::time_point fpsFixedTick;
    std::int32_t fpsFixedCount = 0;
};

} // namespace peldram
