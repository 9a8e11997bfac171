// Clean-up of incoming text, tab expansion, the disk and clipboard copies, and the pointer and
// line look-ups over a gap buffer's bytes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The look-ups take the buffer positions 0 .. size - 1 and skip 0 bytes, so they read text on
// both sides of the gap; pointers in and out are buffer positions.
namespace BufferText {

using Bytes = std::span<const std::uint8_t>;

// True for TAB, CR and 32..126: the bytes that may enter a document (a TAB as spaces).
bool isPrintable(std::uint8_t byte);
// True for the bytes a word is made of: letters, digits, "_", ",", "@", "\" and ".".
bool isWordByte(std::uint8_t byte);

// What one clean-up met: index 0 is always 0, then CRs, LFs, TABs, dropped bytes, cleaned length.
using CleanCounts = std::array<int, 6>;
constexpr int kCleanDropped = 4; // the index of the dropped bytes

// Cleans bytes in place: CR LF and a lone LF become CR, bytes above 127 and unprintable bytes
// are dropped, TABs stay. Returns the cleaned length; the bytes past it are left as they were.
int BfrTextClean(std::string& bytes, int count, CleanCounts& counts);
// Each TAB becomes tabWidth spaces (no tab stops), 0 bytes are skipped.
std::string BfrTabExpand(std::string_view src, int tabWidth);
// The whole text for disk: every CR written as CR LF, gap bytes skipped.
std::string BfrCopyCRLF(Bytes bfr);
// The same over length positions from start (stopping at the buffer's end), for the clipboard.
std::string BfrSelCopyCRLF(Bytes bfr, int start, int length);

// The length of the line that holds ptr (a CR belongs to the line it ends); -1 outside.
int BfrLineLen(Bytes bfr, int ptr);
// The zero-based line of ptr; -1 outside the buffer.
int BfrLineOfPtr(Bytes bfr, int ptr);
// The position of the CR that ends line (with the line's length); see the .cpp for the last line.
int BfrLineToPtr(Bytes bfr, int line, int& length);

struct Bounds {
    int start = 0;
    int end = 0;
    int length = 0;
};
// The word around ptr, at most 50 word bytes each way; length -1 when ptr is outside.
Bounds BfrWordBounds(Bytes bfr, int ptr);
// The line around ptr, at most 100 bytes each way, its ending CR included. A ptr on a CR, or at
// the buffer's end, stands at the end of the line before it.
Bounds BfrLineBounds(Bytes bfr, int ptr);
// The text bytes from start to end - 1, at most 100; "" for bounds outside the buffer.
std::string BfrTextGetTextUsingPtrs(Bytes bfr, int start, int end);
// For word-wise Backspace: the spaces before ptr plus the word before them, at most 100.
int BfrWordBackLen(Bytes bfr, int ptr);
// The letters right before ptr, at most 10, for the auto-complete library look-up.
std::string WordBeforeCaret(Bytes bfr, int ptr);

} // namespace BufferText
