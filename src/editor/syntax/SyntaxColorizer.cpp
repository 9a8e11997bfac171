// The colouring state machine: one byte of look-ahead, tokens that end at a line end at the
// latest, a code written only on the last character of each token.
#include "editor/syntax/SyntaxColorizer.h"

#include "editor/ColorCode.h"

#include <algorithm>
#include <cstring>

void LineTally::endLine()
{
    longest = std::max(longest, current);
    if (lengthCounts) {
        // A length whose count falls to 0 leaves the map, so its last key is the longest line.
        const auto entry = lengthCounts->try_emplace(current, 0).first;
        entry->second += weight;
        if (entry->second == 0)
            lengthCounts->erase(entry);
    }
    current = 0;
}

namespace {

constexpr std::uint8_t kCr = 13;
constexpr std::uint8_t kBlank = 32;

enum class TokenState { Idle, Comment, String, Word, Number, Operator, Bracket };

bool endsRun(std::uint8_t next) { return next == kBlank || next == kCr; }

// The working state of one pass. It is fed each text byte together with the byte after it.
class TokenMachine {
public:
    explicit TokenMachine(const SyntaxTables& tables) : m_tables(tables) {}

    // Returns the code for the byte c, given n, the next text byte (CR at the end of the text).
    ColorCode feed(std::uint8_t c, std::uint8_t n)
    {
        if (m_state == TokenState::Idle)
            enter(c);
        const SyntaxClass next = SyntaxCharClass::of(n);
        switch (m_state) {
        case TokenState::Idle:
            return c == kBlank && n == kCr ? ColorCode::Norm : ColorCode::None;
        case TokenState::Comment:
            return n == kCr ? finish(ColorCode::Comment) : ColorCode::None;
        case TokenState::String:
            return feedString(c, n);
        case TokenState::Word:
            return feedWord(c, n, next);
        case TokenState::Number:
            return !endsRun(n) && next == SyntaxClass::Digit ? ColorCode::None
                                                             : finish(ColorCode::Num);
        case TokenState::Operator:
            return feedOperator(c, n, next);
        case TokenState::Bracket:
            return !endsRun(n) && next == SyntaxClass::Bracket ? ColorCode::None
                                                               : finish(ColorCode::Enclosure);
        }
        return ColorCode::None;
    }

private:
    void enter(std::uint8_t c)
    {
        static constexpr TokenState kByClass[] = {
            TokenState::Idle,   TokenState::Word,     TokenState::Number, TokenState::Comment,
            TokenState::String, TokenState::Operator, TokenState::Bracket};
        m_state = kByClass[int(SyntaxCharClass::of(c))];
        m_tokenLen = 0;
        m_wordLen = 0;
    }

    ColorCode finish(ColorCode code)
    {
        m_state = TokenState::Idle;
        m_tokenLen = 0;
        return code;
    }

    // No escape character: a backslash before a quote does not keep the string open.
    ColorCode feedString(std::uint8_t c, std::uint8_t n)
    {
        bool closed = false;
        if (m_tokenLen == 0)
            m_quote = c;
        else
            closed = c == m_quote;
        if (n == kCr || closed)
            return finish(ColorCode::Str);
        ++m_tokenLen;
        return ColorCode::None;
    }

    // A word runs on through anything but a blank, a line end or a bracket. Its last character
    // is not kept, so "else:" is looked up as "else" and "int" as "in".
    ColorCode feedWord(std::uint8_t c, std::uint8_t n, SyntaxClass next)
    {
        if (!endsRun(n) && next != SyntaxClass::Bracket) {
            if (m_wordLen < SyntaxWordTable::kWordMax)
                m_word[m_wordLen++] = char(c >= 'A' && c <= 'Z' ? c + 32 : c);
            return ColorCode::None;
        }
        const std::string_view word(m_word, std::size_t(m_wordLen));
        ColorCode code = ColorCode::Norm;
        if (m_wordLen > 0 && m_tables.keywords.lookup(word) == 1)
            code = ColorCode::Keyword;
        else if (m_wordLen > 0 && m_tables.functions.lookup(word) == 1)
            code = ColorCode::Func;
        return finish(code);
    }

    // A sign before a digit turns the operator run into a number; "=" before a sign ends the
    // run so that "=-5" is an operator and the number "-5".
    ColorCode feedOperator(std::uint8_t c, std::uint8_t n, SyntaxClass next)
    {
        if ((c == '-' || c == '+') && next == SyntaxClass::Digit) {
            m_state = TokenState::Number;
            return ColorCode::None;
        }
        if (c == '=' && (n == '-' || n == '+'))
            return finish(ColorCode::Op);
        if (!endsRun(n) && next == SyntaxClass::OperatorChar)
            return ColorCode::None;
        return finish(ColorCode::Op);
    }

    const SyntaxTables& m_tables;
    TokenState m_state = TokenState::Idle;
    int m_tokenLen = 0;
    std::uint8_t m_quote = 0;
    char m_word[SyntaxWordTable::kWordMax] = {};
    int m_wordLen = 0;
};

} // namespace

void SyntaxColorizer::pass(const GapText& text, int from, int to, bool withLastLine,
                           std::uint8_t* color, LineTally& tally) const
{
    from = std::clamp(from, 0, text.size);
    to = std::clamp(to, from, text.size);
    if (color && to > from)
        std::memset(color + from, 0, std::size_t(to - from));

    TokenMachine machine(m_tables);
    int pending = -1; // position of the byte waiting for its look-ahead
    auto feed = [&](int pos, std::uint8_t next) {
        const std::uint8_t c = text.bytes[pos];
        if (c == kCr) {
            ++tally.lineEnds;
            tally.endLine();
        } else {
            ++tally.current;
        }
        const ColorCode code = machine.feed(c, next);
        if (color && code != ColorCode::None)
            color[pos] = toByte(code);
    };
    auto walk = [&](int begin, int end) {
        for (int pos = begin; pos < end; ++pos) {
            const std::uint8_t byte = text.bytes[pos];
            if (byte == 0)
                continue;
            if (pending >= 0)
                feed(pending, byte);
            pending = pos;
        }
    };
    const int gapStart = std::clamp(text.gapStart, 0, text.size);
    const int gapEnd = std::clamp(text.gapEnd, gapStart, text.size);
    walk(from, std::min(to, gapStart));
    walk(std::max(from, gapEnd), to);
    // The region ends at a line end or at the end of the text; either way the last byte's
    // look-ahead is a line end.
    if (pending >= 0)
        feed(pending, kCr);
    if (withLastLine)
        tally.endLine();
}
