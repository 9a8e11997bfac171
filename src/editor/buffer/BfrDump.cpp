// The gap buffer dump of the Editor Diagnostics window.
#include "editor/buffer/BfrDump.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kBlock = 100;

// At least two digits, the sign in front: 7 is "07", -1 is "-01".
std::string twoDigits(int value)
{
    std::string digits = std::to_string(std::abs(value));
    if (digits.size() < 2)
        digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}

// Zero bytes show as '_' and carriage returns (13) as '|', so the bytes row stays on one line and
// lines up with its digit rows.
char byteMark(std::uint8_t byte)
{
    if (byte == 0)
        return '_';
    if (byte == 13)
        return '|';
    return char(byte);
}

} // namespace

std::string BfrDumpText(const GapBuffer& buffer, const BfrDumpPointers& p)
{
    // The vector's real size can differ from BfrSize; the dump reports both and flags a vector
    // shorter than BfrSize.
    const int length = int(buffer.TextBfr.size());
    std::string out = kCrLf;
    out += " UBound+1=" + twoDigits(length) + "  BfrSize:" + std::to_string(buffer.BfrSize)
           + "  CharCnt:" + twoDigits(buffer.CharCnt) + kCrLf;
    out += " CaretPtr:" + twoDigits(p.CaretPtr) + "  GapPtr:" + twoDigits(buffer.GapPtr)
           + "  PstGapPtr:" + twoDigits(buffer.PstGapPtr) + "  LineLen:"
           + std::to_string(p.LineLen) + kCrLf;
    out += " SlctStartPtr:" + twoDigits(p.SlctStartPtr) + "  SlctEndPtr:"
           + twoDigits(p.SlctEndPtr) + "  SlctLen:" + twoDigits(p.SlctLen) + kCrLf;
    if (length < buffer.BfrSize)
        out += std::string("UBound+1 < BfrSize") + kCrLf;

    // Positions are capped by the smallest of BfrSize, the vector size and the dump limit, so
    // reads never pass the vector's end.
    const int shown = std::min({buffer.BfrSize, length, kBfrDumpPositionsMax});
    for (int start = 0; start < shown; start += kBlock) {
        const int end = std::min(start + kBlock, shown);
        // With one block only, the marks reach one column further, so a caret at BfrSize shows.
        const int markEnd = buffer.BfrSize < kBlock + 1 ? end + 1 : end;
        std::string tens, units, bytes, marks;
        for (int pos = start; pos < end; ++pos) {
            // The tens digit counts from the block start while the units digit comes from the
            // absolute position, so position 137 shows '3' over '7'.
            tens += char('0' + (pos - start) / 10);
            units += char('0' + pos % 10);
            bytes += byteMark(buffer.TextBfr[std::size_t(pos)]);
        }
        for (int pos = start; pos < markEnd; ++pos) {
            // Only non-zero bytes inside the block take the selection dash, so gap bytes stay
            // blank. The extra mark column has no byte and is never read. The caret's '^' wins
            // over a dash.
            const bool text = pos < end && buffer.TextBfr[std::size_t(pos)] != 0;
            if (pos == p.CaretPtr)
                marks += '^';
            else if (text && pos >= p.SlctStartPtr && pos < p.SlctEndPtr)
                marks += '-';
            else
                marks += ' ';
        }
        // Each block adds four rows: tens, units, bytes and marks, each ended by CR LF.
        out += tens + kCrLf + units + kCrLf + bytes + kCrLf + marks + kCrLf;
    }
    return out;
}
