// The sequence grammar of ECMA-48 as terminals read it: ESC, intermediates and a final byte;
// CSI with parameters and a final byte; strings up to BEL or ST (ESC backslash).
#include "run/TerminalEscapes.h"

namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kBel = 0x07;
constexpr unsigned char kCan = 0x18; // cancels a sequence
constexpr unsigned char kSub = 0x1A; // cancels a sequence

bool isLineEnd(unsigned char byte) { return byte == '\n' || byte == '\r'; }

} // namespace

void TerminalEscapes::start(State state)
{
    m_state = state;
    m_length = 0;
}

void TerminalEscapes::filter(std::string_view bytes, std::string& out)
{
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (m_state == State::Text) {
            if (byte == kEsc)
                start(State::Escape);
            else
                out.push_back(ch);
        } else if (!inSequence(byte)) {
            m_state = State::Text;
            out.push_back(ch);
        }
    }
}

bool TerminalEscapes::inSequence(unsigned char byte)
{
    ++m_length;
    if (byte == kCan || byte == kSub) {
        m_state = State::Text;
        return true;
    }
    switch (m_state) {
    case State::Escape:
        if (byte == '[')
            start(State::Csi);
        else if (byte == ']' || byte == 'P' || byte == 'X' || byte == '^' || byte == '_')
            start(State::String);
        else if (byte == kEsc)
            start(State::Escape);
        else if (byte >= 0x30 && byte <= 0x7E)
            m_state = State::Text; // a two-byte sequence such as ESC 7 or ESC c
        else if (byte < 0x20 || byte > 0x7E || m_length > 2)
            return false; // intermediates (ESC ( B) stay in this state for one more byte
        return true;
    case State::Csi:
        if (byte == kEsc) {
            start(State::Escape);
            return true;
        }
        if (byte >= 0x40 && byte <= 0x7E)
            m_state = State::Text;
        else if (byte < 0x20 || byte > 0x3F || m_length > kCsiMax)
            return false;
        return true;
    case State::String:
        if (byte == kBel)
            m_state = State::Text;
        else if (byte == kEsc)
            m_state = State::StringEscape;
        else if (isLineEnd(byte) || m_length > kStringMax)
            return false;
        return true;
    case State::StringEscape:
        if (byte == '\\') {
            m_state = State::Text;
            return true;
        }
        // Any other sequence ends the string and begins where its ESC stood.
        start(State::Escape);
        return inSequence(byte);
    case State::Text: break;
    }
    return false;
}
