/*
 * Turns a text of constant definitions into a map from name to value, in two passes. Tokenizer
 * cuts the whole text into tokens ending in one of type None, and StatementParser then walks them
 * with a single token of lookahead. Defines and enums share one map, so a name must be new in the
 * whole text, and a value may use any name stored before it. Errors go through Fail, which throws,
 * so no partial result comes back.
 */
#include "script/strings/LuaRgsXCode.h"

#include "core/Log.h"
#include "core/Text.h"

#include <algorithm>

namespace peldram {
namespace {

using namespace std::string_view_literals;

enum class TokenType { None, Define, Enum, Name, Digit, Eq, Add, Sub, Mul, Div, Semi, Comma, LCurly, RCurly };

// In the order of the token types from Eq on.
constexpr std::string_view kPunctuation = "=+-*/;,{}";

struct TokenData {
    TokenType type = TokenType::None;
    double value = 0;
    // Views the parsed text, which must outlive the tokens; Store copies the name into the result.
    std::string_view name;
};

[[noreturn]] void Fail(const char* message) {
    FWDebugUtil::LogError(message);
    throw std::runtime_error(message);
}

bool StartsName(char c) {
    return c == '_' || (ToLower(c) >= 'a' && ToLower(c) <= 'z');
}

class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : mRest(text) {}

    std::vector<TokenData> ReadAll() {
        std::vector<TokenData> tokens;
        do
            tokens.push_back(Next());
        while (tokens.back().type != TokenType::None);
        return tokens;
    }

private:
    TokenData Next() {
        while (!mRest.empty()) {
            if (SkipComment())
                continue;
            const char c = mRest.front();
            if (IsDigit(c))
                return {TokenType::Digit, static_cast<double>(TakeNumber())};
            if (StartsName(c)) {
                const std::string_view word = TakeWord();
                return {word == "enum" ? TokenType::Enum : TokenType::Name, 0, word};
            }
            mRest.remove_prefix(1);
            if (c == '#') {
                if (TakeWord() != "define")
                    Fail("bad format.");
                return {TokenType::Define};
            }
            // Eq plus the place in the list gives the type: '*' is at place 3, so it becomes Mul.
            // A character outside the list, such as a blank, a line break or a parenthesis, is
            // dropped, so the parser does not see where a line ends.
            if (const std::size_t found = kPunctuation.find(c); found != kPunctuation.npos)
                return {static_cast<TokenType>(static_cast<std::size_t>(TokenType::Eq) + found)};
        }
        return {};
    }

    bool SkipComment() {
        if (Take("//")) {
            // The suffix sv keeps the NUL in the set. Without std::min, a comment that ends the
            // text would pass npos to remove_prefix.
            mRest.remove_prefix(std::min(mRest.find_first_of("\n\r\0"sv), mRest.size()));
            return true;
        }
        if (!Take("/*"))
            return false;
        const std::size_t end = mRest.find("*/");
        if (end == mRest.npos || mRest.substr(0, end).find('\0') != mRest.npos)
            Fail("unknown comment format.");
        mRest.remove_prefix(end + 2);
        return true;
    }

    std::int32_t TakeNumber() {
        const bool hexadecimal = Take("0x");
        const std::string_view digits = hexadecimal ? "0123456789abcdef" : "0123456789";
        std::uint32_t value = 0;
        for (; !mRest.empty(); mRest.remove_prefix(1)) {
            const std::size_t digit = digits.find(ToLower(mRest.front()));
            if (digit == digits.npos)
                break;
            // Unsigned arithmetic wraps modulo 2^32, and the cast at the end makes it signed:
            // 0xffffffff becomes -1.
            value = static_cast<std::uint32_t>(value * digits.size() + digit);
        }
        // A hexadecimal number has no suffix taken off, and its f is a digit already.
        if (!hexadecimal && !Take("L") && !Take("U"))
            Take("f");
        return static_cast<std::int32_t>(value);
    }

    std::string_view TakeWord() {
        const auto end = std::find_if(mRest.begin(), mRest.end(), [](char c) { return !StartsName(c) && !IsDigit(c); });
        const std::string_view word(mRest.begin(), end);
        mRest.remove_prefix(word.size());
        return word;
    }

    bool Take(std::string_view prefix) {
        const bool found = mRest.starts_with(prefix);
        if (found)
            mRest.remove_prefix(prefix.size());
        return found;
    }

    std::string_view mRest;
};

class StatementParser {
public:
    explicit StatementParser(std::vector<TokenData> tokens) : m_TokenData(std::move(tokens)) {}

    LuaRgsXCode::Values ReadAll() {
        while (!At(TokenType::None)) {
            if (Take(TokenType::Define))
                Token_InsertValue(Expect(TokenType::Name, "missing token.").name, TokenType::Define);
            else if (Take(TokenType::Enum))
                ReadEnum();
            else
                Fail("bad token.");
        }
        return std::move(m_kValues);
    }

private:
    void ReadEnum() {
        // The enum's own name is optional and is not kept.
        Take(TokenType::Name);
        Expect(TokenType::LCurly, "missing token.");
        m_EnumValue = 0;
        while (!Take(TokenType::RCurly)) {
            const std::string_view name = Expect(TokenType::Name, "bad enum value name.").name;
            if (Take(TokenType::Eq)) {
                Token_InsertValue(name, TokenType::Enum);
            } else if (Take(TokenType::Comma) || At(TokenType::RCurly)) {
                // For enum { A, B = 5, C }; A gets 0, B gets 5 and C gets 6, since Store sets the
                // next value from the last one.
                RequireNew(name);
                Store(name, m_EnumValue);
            } else {
                Fail("bad enum");
            }
        }
        Expect(TokenType::Semi, "missing token.");
    }

    void Token_InsertValue(std::string_view name, TokenType statement) {
        RequireNew(name);
        double sum = 0;
        do
            sum += ReadTerm();
        // In an enum a value runs up to the comma or brace. After a define the next token may
        // begin another statement, so only a sign carries the sum on: with A at 5, #define C A + 2
        // - 1 gives 6.
        while (statement == TokenType::Enum ? !At(TokenType::Comma) && !At(TokenType::RCurly)
                                            : At(TokenType::Add) || At(TokenType::Sub));
        Store(name, sum);
    }

    double ReadTerm() {
        // One sign at most is taken, so - - 3 ends in an error.
        const double sign = !Take(TokenType::Add) && Take(TokenType::Sub) ? -1 : 1;
        if (const TokenData* number = Take(TokenType::Digit))
            return sign * number->value;
        // Only names stored so far are found, so a definition cannot refer to itself.
        const auto earlier = m_kValues.find(Expect(TokenType::Name, "bad value token.").name);
        if (earlier == m_kValues.end())
            Fail("bad value token.");
        return sign * earlier->second;
    }

    void RequireNew(std::string_view name) const {
        if (m_kValues.contains(name))
            Fail("dup name.");
    }

    void Store(std::string_view name, double value) {
        // Token_InsertValue stops in front of the comma, so it is taken here. A closing brace is
        // left for ReadEnum.
        Take(TokenType::Comma);
        m_kValues.emplace(name, value);
        m_EnumValue = value + 1;
    }

    // The last token is None and is never taken, so there is always a current one.
    bool At(TokenType type) const { return m_TokenData[m_TokenPos].type == type; }
    const TokenData* Take(TokenType type) { return At(type) ? &m_TokenData[m_TokenPos++] : nullptr; }

    const TokenData& Expect(TokenType type, const char* otherwise) {
        const TokenData* token = Take(type);
        if (!token)
            Fail(otherwise);
        return *token;
    }

    std::vector<TokenData> m_TokenData;
    std::size_t m_TokenPos = 0;
    double m_EnumValue = 0;
    LuaRgsXCode::Values m_kValues;
};

} // namespace

LuaRgsXCode::Values LuaRgsXCode::Parse(std::string_view text) {
    return StatementParser(Tokenizer(text).ReadAll()).ReadAll();
}

} // namespace peldram
