#include "platform/package/AssetJson.h"

#include "core/Format.h"

#include <fmt/format.h>

#include <set>

namespace peldram {
namespace {

constexpr int kMaxDepth = 128;

} // namespace

Json ParseAssetJson(std::string_view text) {
    using Event = Json::parse_event_t;
    std::vector<std::set<std::string>> openObjects;
    const auto check = [&openObjects](int depth, Event event, const Json& value) {
        if (depth > kMaxDepth)
            throw std::runtime_error("the values are nested too deeply");
        if (event == Event::object_start)
            openObjects.emplace_back();
        else if (event == Event::object_end)
            openObjects.pop_back();
        else if (event == Event::key && !openObjects.back().insert(value.get<std::string>()).second)
            throw std::runtime_error(Format("{0} is given twice", value.dump()));
        return true;
    };
    return Json::parse(text, check, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

void RequireOnlyMembers(const Json& object, std::initializer_list<std::string_view> names) {
    if (!object.is_object())
        throw std::runtime_error(Format("expected an object, found {0}", object.type_name()));
    for (const auto& member : object.items()) {
        if (std::ranges::find(names, member.key()) == names.end())
            throw std::runtime_error(fmt::format("\"{}\" is not one of: {}", member.key(), fmt::join(names, ", ")));
    }
}

} // namespace peldram
