// Drops the control sequences a program or a board sends to a terminal (colours, cursor moves,
// window titles) from its text, so none of them ever shows as text. A sequence cut by the end of
// one read or chunk is finished by the next.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class TerminalEscapes {
public:
    // A title or other string sequence longer than this has lost its end: the text after it shows.
    static constexpr std::size_t kStringMax = 4096;
    // A CSI sequence with more parameter bytes than this is broken: the text after it shows.
    static constexpr std::size_t kCsiMax = 256;

    // Appends to out the bytes of text that are not part of a sequence.
    void filter(std::string_view bytes, std::string& out);
    // A line ended: no sequence goes on across a line end.
    void reset() { m_state = State::Text; }
    bool inSequence() const { return m_state != State::Text; }

private:
    enum class State {
        Text,
        Escape,       // after ESC
        Csi,          // ESC [ parameters and intermediates, up to a final byte
        String,       // ESC ] (and ESC P, X, ^, _) up to BEL or ESC backslash
        StringEscape, // ESC inside a string: a backslash ends it
    };
    // One byte in a sequence; false when the byte ends it as broken and is text after all.
    bool inSequence(unsigned char byte);
    void start(State state);

    State m_state = State::Text;
    std::size_t m_length = 0; // bytes of the sequence so far
};
