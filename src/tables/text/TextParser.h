// Reads localized texts: rows of a key, a tab and a text, with no title row. Further cells are ignored, and so are rows
// without a key.
#pragma once

#include "tables/text/Parser.h"

#include <functional>
#include <optional>

namespace peldram {

class TextParser final : private Excel::Parser {
public:
    // The text has its newline escapes undone, and is absent when the row ends after the key.
    using Receiver = std::function<void(std::string_view key, std::optional<std::string> text)>;

    static void Read(std::string_view bytes, Excel::Dialect dialect, const Receiver& receiver);

private:
    explicit TextParser(const Receiver& receiver) : mReceiver(receiver) {}

    void AppendText(std::string_view cell) override;
    void AppendLine() override;

    const Receiver& mReceiver;
    std::optional<std::string_view> mKey;
    std::optional<std::string> mText;
};

} // namespace peldram
