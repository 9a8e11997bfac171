// A small gap buffer for the colouring and search tests: text and colour bytes kept in lock-step,
// the gap placed wherever a test wants it.
#pragma once

#include "editor/syntax/SyntaxColorizer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TestGapBuffer {
public:
    // The text with a gap of `gapSize` bytes before the character at text index `gapAt`.
    explicit TestGapBuffer(std::string_view text, int gapAt = -1, int gapSize = 10)
    {
        if (gapAt < 0 || gapAt > int(text.size()))
            gapAt = int(text.size());
        bytes.assign(text.begin(), text.begin() + gapAt);
        bytes.insert(bytes.end(), std::size_t(gapSize), 0);
        bytes.insert(bytes.end(), text.begin() + gapAt, text.end());
        gapStart = gapAt;
        gapEnd = gapAt + gapSize;
        color.assign(bytes.size(), 0);
    }

    GapText view() const { return {bytes.data(), int(bytes.size()), gapStart, gapEnd}; }
    int size() const { return int(bytes.size()); }
    int charCount() const { return int(bytes.size()) - (gapEnd - gapStart); }

    std::string text() const
    {
        std::string out;
        for (std::uint8_t byte : bytes)
            if (byte != 0)
                out.push_back(char(byte));
        return out;
    }

    // Moves the gap to text index `at`, colour codes travelling with their bytes.
    void moveGap(int at)
    {
        while (gapStart > at) {
            --gapStart;
            --gapEnd;
            shift(gapStart, gapEnd);
        }
        while (gapStart < at && gapEnd < size()) {
            shift(gapEnd, gapStart);
            ++gapStart;
            ++gapEnd;
        }
    }

    // Inserts at the gap, growing it first when it is too small. Returns [from, to) of the new
    // bytes in buffer positions.
    std::pair<int, int> insert(std::string_view text)
    {
        if (int(text.size()) >= gapEnd - gapStart) {
            const int growth = int(text.size()) + 10;
            bytes.insert(bytes.begin() + gapEnd, std::size_t(growth), 0);
            color.insert(color.begin() + gapEnd, std::size_t(growth), 0);
            gapEnd += growth;
        }
        const int from = gapStart;
        for (char ch : text) {
            bytes[gapStart] = std::uint8_t(ch);
            color[gapStart] = 0;
            ++gapStart;
        }
        return {from, gapStart};
    }

    // The buffer range of `count` bytes after the gap (count > 0) or before it (count < 0).
    std::pair<int, int> deletionRange(int count) const
    {
        if (count > 0)
            return {gapEnd, std::min(size(), gapEnd + count)};
        return {std::max(0, gapStart + count), gapStart};
    }

    void erase(int count)
    {
        for (; count > 0 && gapEnd < size(); --count) {
            bytes[gapEnd] = 0;
            color[gapEnd] = 0;
            ++gapEnd;
        }
        for (; count < 0 && gapStart > 0; ++count) {
            --gapStart;
            bytes[gapStart] = 0;
            color[gapStart] = 0;
        }
    }

    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> color;
    int gapStart = 0;
    int gapEnd = 0;

private:
    void shift(int from, int to)
    {
        bytes[to] = bytes[from];
        color[to] = color[from];
        bytes[from] = 0;
        color[from] = 0;
    }
};
