#include "services/console/GMTcpEvents.h"

#include "core/Numbers.h"
#include "core/StaticProperties.h"
#include "core/Text.h"
#include "platform/engine/Time.h"
#include "script/LuaToAddonMgr.h"
#include "services/console/DataFileCommand.h"
#include "tables/loading/MBLoader.h"

namespace peldram {
namespace {

void GM_handle_get_static_property(const EventInfo& info) {
    const std::string items = info.Require("data");
    const std::string replyEvent = info.Require("event_reply");
    TextRecord reply;
    for (const std::string_view item : Split(items, ',')) {
        try {
            reply.Set(item, StaticProperties::Read(item).value_or("(null)"));
        } catch (const std::exception& e) {
            GMTcpEvents::Log(LOG_TYPE::Error, "Failed get property : {0}\n{1} ", item, e.what());
            reply.Set(item, "(null)");
        }
    }
    reply.Set("event", replyEvent);
    GMTcpEvents::Send(reply);
}

void GM_handle_reload_mb(const EventInfo&) {
    const std::int32_t start = Time::TickCount();
    MBLoader::LoadAll();
    GMTcpEvents::Log(LOG_TYPE::None, "[MB load] {0}ms", WrappingSub(Time::TickCount(), start));
    LuaToAddonMgr::Call("lua_mb", "reload");
}

// Accepted, so that it is not reported as unknown.
void GM_handle_perf_update(const EventInfo&) {}

constexpr std::pair<std::string_view, void (*)(const EventInfo&)> m_handlers[] = {
    {"get_static_property", GM_handle_get_static_property},
    {"data_file", GM_handle_data_file},
    {"reload_mb", GM_handle_reload_mb},
    {"perf_update", GM_handle_perf_update},
};

void LogFailure(std::string_view event, const std::exception& failure) {
    GMTcpEvents::Log(LOG_TYPE::Error, "[Event error]{0}\n{1} ", event, failure.what());
}

} // namespace

std::string EventInfo::Require(std::string_view name) const {
    if (std::optional<std::string> value = data.Find(name))
        return std::move(*value);
    throw std::invalid_argument(Format("the field \"{0}\" is missing", name));
}

void GMTcpEvents::Dispatch(TcpMessage message, const HostTcpStream& source) {
    try {
        if (std::optional<TextRecord> fields = TextRecord::Parse(message.text))
            Execute({std::move(*fields), std::move(message.data), &source});
    } catch (const std::invalid_argument& e) {
        LogFailure("", e);
    }
}

void GMTcpEvents::Execute(const EventInfo& info) {
    const std::optional<std::string> event = info["event"];
    if (!event || !TcpClient::instance || !TcpClient::instance->IsConsole(info.source))
        return;
    try {
        for (const auto& [name, handler] : m_handlers) {
            if (name == *event)
                return handler(info);
        }
        Log(LOG_TYPE::Error, "Event not found : {0}", *event);
    } catch (const std::exception& e) {
        LogFailure(*event, e);
    }
}

void GMTcpEvents::Send(const TextRecord& d, std::string_view affix) {
    const Handle<TcpClient> client = TcpClient::instance;
    if (client && !client->SendText(d.ToJson(), affix) && client->TcpConnected())
        throw std::runtime_error("the console is not keeping up with the replies");
}

} // namespace peldram
