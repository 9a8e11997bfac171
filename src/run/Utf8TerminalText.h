// The run program's output as the terminal can hold it: the program writes UTF-8, the terminal
// keeps single bytes and shows only ASCII. Each character beyond ASCII, and each byte that is not
// UTF-8, becomes one "?", so nothing the program printed vanishes without a mark. A character cut
// by the end of one read waits for the next.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class Utf8TerminalText {
public:
    // Appends to out what bytes complete: ASCII as it is, "?" for every other character; the
    // start of a character cut at the end of bytes is kept for the next call.
    void decode(std::string_view bytes, std::string& out);
    // The stream has ended: a character still cut becomes "?" in out.
    void flush(std::string& out);
    bool pending() const { return m_count > 0; }

private:
    // Whether byte may stand at position index (1 to 3) of a sequence that starts with lead.
    static bool continues(unsigned char lead, std::size_t index, unsigned char byte);
    static std::size_t lengthOf(unsigned char lead);

    std::array<unsigned char, 4> m_sequence{}; // the character begun and not yet complete
    std::size_t m_count = 0;                   // its bytes so far
    std::size_t m_length = 0;                  // the bytes it needs
};
