// A constant-definition text either loads or is refused with an error. Beside the raw bytes, the fuzzer's bytes also
// steer a writer of definitions that knows what it wrote: its text must read back as exactly the values it meant, or,
// when it ends the text with a planted mistake, fail with the message of that mistake.

#include "script/strings/LuaRgsXCode.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace peldram {
namespace {

// Characters that the reader skips, so that they part tokens as a blank does.
constexpr char kSkippedCharacters[] = "().\"'<>[]!?@$%^&|~`:\\\0\x80\xC3\xFF";
constexpr std::string_view kSkipped(kSkippedCharacters, sizeof kSkippedCharacters - 1);

using Words = std::initializer_list<const std::string_view>;

class DefinitionWriter {
public:
    explicit DefinitionWriter(FuzzedDataProvider& input) : mInput(input) {
        for (int statements = 0; statements < 40 && mInput.remaining_bytes() > 0 && !fault; ++statements) {
            switch (mInput.ConsumeIntegralInRange(0, 7)) {
            case 0:
                PlantFault();
                break;
            case 1:
            case 2:
            case 3:
                Enum();
                break;
            default:
                Define();
            }
        }
        // Not after a mistake: a comment here could close one left open.
        if (!fault && mInput.ConsumeBool())
            Gap(false);
    }

    std::string text;
    LuaRgsXCode::Values expected;
    std::optional<std::string> fault;

private:
    void Define() {
        Word("#define");
        const std::string name = NewName();
        Word(name);
        Store(name, Value(false));
        // A value may end with one comma, as in an enum.
        if (mInput.ConsumeBool())
            Mark(',');
    }

    void Enum() {
        Word("enum");
        if (mInput.ConsumeBool())
            Word(mInput.ConsumeBool() && !mNames.empty() ? OldName() : NewName());
        Mark('{');
        double automatic = 0;
        const int members = mInput.ConsumeIntegralInRange(0, 6);
        for (int member = 0; member < members; ++member) {
            const bool last = member + 1 == members;
            const std::string name = NewName();
            Word(name);
            if (mInput.ConsumeBool()) {
                Mark('=');
                automatic = Store(name, Value(true)) + 1;
                if (!last || mInput.ConsumeBool())
                    Mark(',');
            } else {
                automatic = Store(name, automatic) + 1;
                // After a member without a value a second comma is skipped as well.
                for (int commas = mInput.ConsumeIntegralInRange(last ? 0 : 1, 2); commas > 0; --commas)
                    Mark(',');
            }
        }
        Mark('}');
        Mark(';');
    }

    // A sum of terms. In a define the terms are joined by + or -, in an enum they may also simply follow each other.
    double Value(bool inEnum) {
        double sum = 0;
        const int terms = mInput.ConsumeIntegralInRange(1, 4);
        for (int term = 0; term < terms; ++term) {
            const int sign =
                term > 0 && !inEnum ? mInput.ConsumeIntegralInRange(1, 2) : mInput.ConsumeIntegralInRange(0, 2);
            if (sign != 0)
                Mark(sign == 1 ? '+' : '-');
            sum += (sign == 2 ? -1 : 1) * Term();
        }
        return sum;
    }

    double Term() {
        switch (mInput.ConsumeIntegralInRange(0, 2)) {
        case 0:
            if (!mNames.empty()) {
                const std::string name = OldName();
                Word(name);
                return expected.at(name);
            }
            [[fallthrough]];
        case 1: {
            // Beyond 32 bits a number wraps around.
            const auto number = mInput.ConsumeIntegralInRange<std::uint64_t>(0, 999'999'999'999);
            const std::array<const char*, 4> suffixes{"", "L", "U", "f"};
            Word(std::string(mInput.ConsumeIntegralInRange(0, 2), '0') + std::to_string(number) +
                 suffixes[mInput.ConsumeIntegralInRange<std::size_t>(0, 3)]);
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
        }
        default: {
            const auto number = mInput.ConsumeIntegralInRange<std::uint64_t>(0, 0xFFFF'FFFF'FFFF);
            std::string digits;
            for (std::uint64_t rest = number; rest > 0; rest /= 16)
                digits.insert(digits.begin(),
                              (mInput.ConsumeBool() ? "0123456789abcdef" : "0123456789ABCDEF")[rest % 16]);
            // Without digits 0x is 0.
            if (digits.empty() && mInput.ConsumeBool())
                digits = "0";
            Word("0x" + digits);
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
        }
        }
    }

    // One mistake, after which nothing more is written, so that it is the first one the reader meets. The elements of a
    // braced list are worked out in order, so the names and picks in one take the input in the order they are written.
    void PlantFault() {
        const auto pick = [this](Words words) { return mInput.PickValueInArray<std::string_view>(words); };
        switch (mInput.ConsumeIntegralInRange(0, 7)) {
        case 0:
            if (mNames.empty())
                return Define();
            fault = "dup name.";
            return mInput.ConsumeBool() ? Write({"#define", OldName(), "1"}) : Write({"enum", "{", OldName(), "};"});
        case 1:
            fault = "bad format.";
            return Word(pick({"# define", "#\tdefine", "#defin", "#DEFINE", "#"}));
        case 2:
            fault = "unknown comment format.";
            return Word("/*" + Comment() + (mInput.ConsumeBool() ? std::string("\0*/", 3) : std::string()));
        case 3:
            // Not + or -, which would go on the value of a define before it, nor a comma, which would end it.
            fault = "bad token.";
            return Word(pick({"1", "=", ";", "{", "}", "*", "name"}));
        case 4:
            fault = "missing token.";
            if (mInput.ConsumeBool())
                return Write({"#define", pick({"1", ";", "="})});
            return Write({"enum", pick({";", "Kind;", "Kind Other{", "{}", "{}#define"})});
        case 5:
            fault = "bad enum";
            return Write({"enum", "{", NewName(), pick({";", "1", "name", "+", "{"})});
        case 6:
            fault = "bad enum value name.";
            return Write({"enum", "{", pick({"1", ";", "=", "A,,,", "A=1,,"})});
        default:
            fault = "bad value token.";
            if (mInput.ConsumeBool())
                return Write({"#define", NewName(), pick({"*", ";", "", "- -1", "}"})});
            return Write({"enum", "{", NewName(), "=", pick({"}", "*", ","})});
        }
    }

    void Write(Words words) {
        for (const std::string_view word : words)
            Word(word);
    }

    double Store(const std::string& name, double value) {
        expected.emplace(name, value);
        mNames.push_back(name);
        return value;
    }

    // Names are new by their number; some begin like the keywords without being them.
    std::string NewName() {
        return mInput.PickValueInArray({"K", "_", "x0_", "define", "enumerate", "Enum"}) + std::to_string(mCount++);
    }

    std::string OldName() { return mNames[mInput.ConsumeIntegralInRange<std::size_t>(0, mNames.size() - 1)]; }

    // Names and numbers need something between them; marks may touch anything.
    void Word(std::string_view word) {
        Gap(mLastWasWord);
        text += word;
        mLastWasWord = true;
    }

    void Mark(char mark) {
        Gap(false);
        text += mark;
        mLastWasWord = false;
    }

    void Gap(bool needed) {
        switch (mInput.ConsumeIntegralInRange(needed ? 1 : 0, 5)) {
        case 0:
            return;
        case 1:
            text += mInput.PickValueInArray({" ", "\t", "\n", "\r", "\r\n", "\v", "\f", "  \n\t"});
            return;
        case 2:
            text += "/*" + Comment() + "*/";
            return;
        case 3:
            text += "//" + Comment();
            text += mInput.PickValueInArray<std::string_view>({"\n", "\r", "\r\n", std::string_view("\0", 1)});
            return;
        case 4:
            text += kSkipped[mInput.ConsumeIntegralInRange<std::size_t>(0, kSkipped.size() - 1)];
            return;
        default:
            text += ' ';
            return;
        }
    }

    // Any text that ends no comment: no line break, no NUL and no */.
    std::string Comment() {
        std::string comment = mInput.ConsumeRandomLengthString(12);
        for (char& c : comment) {
            if (c == '\n' || c == '\r' || c == '\0' || c == '/')
                c = '.';
        }
        return comment;
    }

    FuzzedDataProvider& mInput;
    std::vector<std::string> mNames;
    int mCount = 0;
    bool mLastWasWord = false;
};

[[noreturn]] void Mismatch(const DefinitionWriter& writer, const std::string& what) {
    std::fprintf(stderr, "%s\n--- text ---\n", what.c_str());
    std::fwrite(writer.text.data(), 1, writer.text.size(), stderr);
    std::fprintf(stderr, "\n--- end ---\n");
    std::abort();
}

void CheckWrittenDefinitions(FuzzedDataProvider& input) {
    const DefinitionWriter writer(input);
    try {
        const LuaRgsXCode::Values read = LuaRgsXCode::Parse(writer.text);
        if (writer.fault)
            Mismatch(writer, "read although it ends with a mistake: " + *writer.fault);
        if (read != writer.expected)
            Mismatch(writer, "read other values than were written");
    } catch (const std::runtime_error& error) {
        if (error.what() != writer.fault.value_or("(none)"))
            Mismatch(writer,
                     std::string("refused with ") + error.what() + ", expected " + writer.fault.value_or("none"));
    }
}

} // namespace
} // namespace peldram

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        peldram::LuaRgsXCode::Parse({reinterpret_cast<const char*>(data), size});
    } catch (const std::runtime_error&) {
    }
    FuzzedDataProvider input(data, size);
    peldram::CheckWrittenDefinitions(input);
    return 0;
}
