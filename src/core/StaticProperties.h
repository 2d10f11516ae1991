// What a class with static state shows the developer console: its public static properties, by name, each read as
// text when it is asked for. Every such class describes its own beside its code, and the host adds the descriptions
// here at start.
#pragma once

#include "core/Format.h"
#include "core/Service.h"

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peldram {

// None stands for a null value.
using StaticValue = std::optional<std::string>;

struct StaticProperty {
    std::string_view name;
    std::function<StaticValue()> read;
};

// A number, a flag or a text as the console shows it; a missing text stays missing.
template <class T>
StaticValue StaticText(const T& value) {
    if constexpr (std::same_as<T, std::optional<std::string>>)
        return value;
    else if constexpr (std::convertible_to<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else
        return FormatValue(value);
}

// Elements between stars, as the tables write lists.
template <class T>
StaticValue StaticText(const std::vector<T>& list) {
    std::string text;
    for (const T& element : list)
        text.append(text.empty() ? "" : "*").append(FormatValue(element));
    return text;
}

class StaticProperties : public Service<StaticProperties> {
public:
    StaticProperties() = default;

    // `fullName` carries the namespace where the class has one, as in "CorvaneEngine.Screen".
    static void Add(std::string_view fullName, std::vector<StaticProperty> properties);

    // By the full name, or else by the name without its namespace. Throws for an unknown type.
    static const std::vector<StaticProperty>& Of(std::string_view type);
    // `item` is "TYPE.PROPERTY". Throws when there is no such property, or when its getter fails.
    static StaticValue Read(std::string_view item);

private:
    struct Described {
        std::string_view fullName;
        std::vector<StaticProperty> properties;
    };

    std::vector<Described> mTypes;
};

} // namespace peldram
