// The token classes kept in an editor's colour-code buffer, one byte per buffer position.
#pragma once

#include <cstdint>

// A code sits on the last character of its token; the characters before it, back to the previous
// code or line end, are drawn in its colour. 0 means "no code here".
enum class ColorCode : std::uint8_t {
    None = 0,
    Norm = 1,      // ordinary word, or a blank right before a line end
    Keyword = 2,   // word found in the keyword table
    Func = 3,      // word found in the function table
    Comment = 4,   // from "#" to the end of the line
    Str = 5,       // quoted string
    Op = 6,        // run of operator characters
    Enclosure = 7, // run of brackets
    Num = 8,       // number
    Selected = 9,  // never written by the colouriser; the drawing uses it for selected text
};

constexpr std::uint8_t toByte(ColorCode code) { return static_cast<std::uint8_t>(code); }
