// Reading UTF-8 a byte at a time, with the limits of well-formed sequences.
#include "run/Utf8TerminalText.h"

std::size_t Utf8TerminalText::lengthOf(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0; // a continuation byte, an overlong lead or past U+10FFFF: not a start
}

bool Utf8TerminalText::continues(unsigned char lead, std::size_t index, unsigned char byte)
{
    if (index == 1) {
        // The second byte rules out overlong forms, surrogates and code points past U+10FFFF.
        if (lead == 0xE0)
            return byte >= 0xA0 && byte <= 0xBF;
        if (lead == 0xED)
            return byte >= 0x80 && byte <= 0x9F;
        if (lead == 0xF0)
            return byte >= 0x90 && byte <= 0xBF;
        if (lead == 0xF4)
            return byte >= 0x80 && byte <= 0x8F;
    }
    return byte >= 0x80 && byte <= 0xBF;
}

void Utf8TerminalText::decode(std::string_view bytes, std::string& out)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (m_count > 0) {
            if (!continues(m_sequence[0], m_count, byte)) {
                // The character was cut short: one mark for it, and this byte starts afresh.
                out.push_back('?');
                m_count = 0;
                continue;
            }
            m_sequence[m_count++] = byte;
            if (m_count == m_length) {
                out.push_back('?');
                m_count = 0;
            }
            ++i;
            continue;
        }
        ++i;
        if (byte < 0x80) {
            out.push_back(char(byte));
            continue;
        }
        m_length = lengthOf(byte);
        if (m_length == 0) {
            out.push_back('?');
            continue;
        }
        m_sequence[0] = byte;
        m_count = 1;
    }
}

void Utf8TerminalText::flush(std::string& out)
{
    if (m_count > 0)
        out.push_back('?');
    m_count = 0;
}
