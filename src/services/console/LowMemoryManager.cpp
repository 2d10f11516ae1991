#include "services/console/LowMemoryManager.h"

#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"
#include "platform/engine/objects/Fields.h"
#include "platform/engine/scene/Scene.h"
#include "script/LuaToAddonMgr.h"
#include "services/codecs/CheckedRange.h"
#include "services/console/TcpClient.h"

namespace peldram {

const Type& LowMemoryManager::StaticType() {
    static const Type type = Describe<LowMemoryManager, Component>("LowMemoryManager").Build();
    return type;
}

void LowMemoryManager::Load(GameObject& go) {
    if (!instance)
        instance = go.AddComponent<LowMemoryManager>();
}

bool LowMemoryManager::OnMessage(std::string_view name, const std::optional<std::string>&) {
    if (name != "ReceivedMemoryWarning")
        return false;
    ReceivedMemoryWarning();
    return true;
}

void LowMemoryManager::ReceivedMemoryWarning() {
    FWDebugUtil::LogNote("Low Memory Manager RECEIVED LOW MEMORY WARNING!");
    Scene::ReleaseUnusedAssets();
    LuaToAddonMgr::CollectGarbage();
}

void LowMemoryManager::OnUnsafeUpdate() {
    ++fpsFixedCount;
    const std::chrono::system_clock::time_point now = Time::WallClock();
    if (now - fpsFixedTick <= std::chrono::seconds(1))
        return;
    fpsFixedTick = now;
    SendStatData(std::exchange(fpsFixedCount, 0));
}

void LowMemoryManager::SendStatData(std::int32_t fpsCount) {
    if (!TcpClient::Connected())
        return;
    if (statData.empty())
        statData = HostTcpStream::MakeBuffer({{"event", "StatInfo"}}, StatInfoSize);

    // The console wants the collected heap's size and its used part. The scripts' heap holds nothing in reserve.
    const std::int64_t heap = LuaToAddonMgr::HeapSize();
    const MemoryUse memory = SystemInfo::Memory();
    const std::int64_t words[] = {fpsCount,         heap,           heap, memory.allocated, memory.reserved,
                                  memory.allocated, memory.reserved};
    std::int64_t statOffset = std::ssize(statData) - StatInfoSize;
    for (const std::int64_t word : words) {
        WriteLittleEndian(statData, statOffset, static_cast<std::int32_t>(word));
        statOffset += sizeof(std::int32_t);
    }
    TcpClient::SendRaw(statData);
}

} // namespace peldram
