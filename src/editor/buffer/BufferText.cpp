// Clean-up, tab expansion, CR LF copies and the pointer look-ups over a gap buffer.
#include "editor/buffer/BufferText.h"

#include <algorithm>

namespace BufferText {

namespace {

constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kLf = 10;
constexpr std::uint8_t kCr = 13;
constexpr std::uint8_t kSpace = 32;
constexpr int kWordSpan = 50;
constexpr int kLineSpan = 100;
constexpr int kTextMax = 100;
constexpr int kWordBackMax = 100;
constexpr int kLibWordMax = 10;

int sizeOf(Bytes bfr) { return int(bfr.size()); }

} // namespace

bool isPrintable(std::uint8_t byte)
{
    return byte == kTab || byte == kCr || (byte >= 32 && byte <= 126);
}

bool isWordByte(std::uint8_t byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '_' || byte == ',' || byte == '@' ||
           byte == '\\' || byte == '.';
}

int BfrTextClean(std::string& bytes, int count, CleanCounts& counts)
{
    counts = {};
    count = std::min(count, int(bytes.size()));
    int w = 0;
    bool afterCr = false;
    for (int i = 0; i < count; ++i) {
        auto b = std::uint8_t(bytes[std::size_t(i)]);
        if (b > 127)
            b = 0;
        if (b == kCr) {
            ++counts[1];
            afterCr = true;
            bytes[std::size_t(w++)] = char(kCr);
        } else if (b == kLf) {
            ++counts[2];
            if (afterCr)
                afterCr = false;
            else
                bytes[std::size_t(w++)] = char(kCr);
        } else if (b == kTab) {
            ++counts[3];
            afterCr = false;
            bytes[std::size_t(w++)] = char(kTab);
        } else {
            afterCr = false;
            if (isPrintable(b))
                bytes[std::size_t(w++)] = char(b);
            else
                ++counts[4];
        }
    }
    counts[5] = w;
    return w;
}

std::string BfrTabExpand(std::string_view src, int tabWidth)
{
    std::string dst;
    dst.reserve(src.size());
    for (char c : src) {
        if (c == char(kTab))
            dst.append(std::size_t(std::max(tabWidth, 0)), ' ');
        else if (c != 0)
            dst.push_back(c);
    }
    return dst;
}

std::string BfrSelCopyCRLF(Bytes bfr, int start, int length)
{
    const int from = std::max(start, 0);
    const int to = std::min(sizeOf(bfr), from + std::max(length, 0));
    std::string out;
    for (int i = from; i < to; ++i) {
        const std::uint8_t b = bfr[std::size_t(i)];
        if (b == kCr)
            out += "\r\n";
        else if (b != 0)
            out.push_back(char(b));
    }
    return out;
}

std::string BfrCopyCRLF(Bytes bfr) { return BfrSelCopyCRLF(bfr, 0, sizeOf(bfr)); }

int BfrLineLen(Bytes bfr, int ptr)
{
    const int size = sizeOf(bfr);
    if (ptr < 0 || ptr >= size)
        return -1;
    int i = ptr;
    if (bfr[std::size_t(i)] == kCr && i >= 1)
        --i;
    while (i >= 0 && bfr[std::size_t(i)] != kCr)
        --i;
    int count = 0;
    for (int j = i + 1; j < size && bfr[std::size_t(j)] != kCr; ++j) {
        if (bfr[std::size_t(j)] != 0)
            ++count;
    }
    return count;
}

int BfrLineOfPtr(Bytes bfr, int ptr)
{
    if (ptr < 0 || ptr >= sizeOf(bfr))
        return -1;
    return int(std::count(bfr.begin(), bfr.begin() + ptr, kCr));
}

// Returns the CR that ends the line. Past the last CR there is none: the result is then the
// first text byte of the last line (or the place after the last CR when that line is empty),
// except that a last line reaching the buffer's last position gives that position and its
// length. A negative line gives -1.
int BfrLineToPtr(Bytes bfr, int line, int& length)
{
    length = 0;
    if (line < 0)
        return -1;
    const int size = sizeOf(bfr);
    int current = 0;
    int lineLen = 0;
    int firstText = -1;
    int lineStart = 0;
    for (int i = 0; i < size; ++i) {
        const std::uint8_t b = bfr[std::size_t(i)];
        if (b == 0)
            continue;
        if (b == kCr) {
            if (current == line) {
                length = lineLen;
                return i;
            }
            ++current;
            lineLen = 0;
            firstText = -1;
            lineStart = i + 1;
            continue;
        }
        if (firstText < 0)
            firstText = i;
        ++lineLen;
    }
    if (current == line && size > 0 && bfr[std::size_t(size - 1)] != 0) {
        length = lineLen;
        return size - 1;
    }
    return firstText >= 0 ? firstText : lineStart;
}

namespace {

// Scans backwards from ptr itself and forwards from ptr itself over bytes that belong to the run
// (gap bytes skipped). A CR ends the line run forwards and is taken into it; a line run is also
// found from the line's end (a CR at ptr belongs to the line it ends) and from the end of the
// buffer, where a double click on a line's last word leaves the caret.
template <typename InRun>
Bounds runBounds(Bytes bfr, int ptr, int span, InRun inRun, bool takeEndingCr)
{
    const int size = sizeOf(bfr);
    Bounds bounds{ptr, ptr, -1};
    if (ptr < 0 || ptr > size || (ptr == size && !takeEndingCr))
        return bounds;
    const bool atLineEnd = takeEndingCr && (ptr == size || bfr[std::size_t(ptr)] == kCr);
    const int from = atLineEnd ? ptr - 1 : ptr;
    int back = 0;
    if (ptr >= 1) {
        for (int i = from; i >= 0 && back < span; --i) {
            const std::uint8_t b = bfr[std::size_t(i)];
            if (b == 0)
                continue;
            if (!inRun(b))
                break;
            bounds.start = i;
            ++back;
        }
    }
    int forward = 0;
    for (int i = ptr; i < size && forward < span; ++i) {
        const std::uint8_t b = bfr[std::size_t(i)];
        if (b == 0)
            continue;
        if (takeEndingCr && b == kCr) {
            bounds.end = i + 1;
            ++forward;
            break;
        }
        if (!inRun(b))
            break;
        bounds.end = i + 1;
        ++forward;
    }
    // Both scans count the byte at ptr when they start there.
    const int counted = back + forward - (from == ptr ? 1 : 0);
    bounds.length = back + forward > 0 ? counted : 0;
    return bounds;
}

} // namespace

Bounds BfrWordBounds(Bytes bfr, int ptr)
{
    return runBounds(bfr, ptr, kWordSpan, isWordByte, false);
}

Bounds BfrLineBounds(Bytes bfr, int ptr)
{
    return runBounds(bfr, ptr, kLineSpan, [](std::uint8_t b) { return b != kCr; }, true);
}

std::string BfrTextGetTextUsingPtrs(Bytes bfr, int start, int end)
{
    const int size = sizeOf(bfr);
    std::string out;
    if (end <= start || start < 0 || end > size)
        return out;
    for (int i = start; i < end && int(out.size()) < kTextMax; ++i) {
        if (bfr[std::size_t(i)] != 0)
            out.push_back(char(bfr[std::size_t(i)]));
    }
    return out;
}

int BfrWordBackLen(Bytes bfr, int ptr)
{
    const int size = sizeOf(bfr);
    if (ptr < 1 || size < 1)
        return 0;
    // A caret at the buffer's very end (text up to the last position) still has the whole
    // word before it.
    ptr = std::min(ptr, size);
    int count = 0;
    bool wordSeen = false;
    for (int i = ptr - 1; i >= 0 && count < kWordBackMax; --i) {
        const std::uint8_t b = bfr[std::size_t(i)];
        if (b == 0)
            continue;
        if (b == kCr)
            break;
        if (b == kSpace) {
            if (wordSeen)
                break;
        } else {
            wordSeen = true;
        }
        ++count;
    }
    return count;
}

std::string WordBeforeCaret(Bytes bfr, int ptr)
{
    const int size = sizeOf(bfr);
    std::string word;
    if (ptr < 1 || size < 1)
        return word;
    ptr = std::min(ptr, size);
    for (int i = ptr - 1; i >= 0 && int(word.size()) < kLibWordMax; --i) {
        const std::uint8_t b = bfr[std::size_t(i)];
        if (b == 0)
            continue;
        const int folded = b | 0x20;
        if (folded < 'a' || folded > 'z')
            break;
        word.insert(word.begin(), char(b));
    }
    return word;
}

} // namespace BufferText
