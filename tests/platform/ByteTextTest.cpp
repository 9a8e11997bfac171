// The single-byte conversion and half-to-even rounding.
#include "platform/ByteText.h"
#include "platform/Color.h"
#include "platform/Rounding.h"

#include <gtest/gtest.h>

// Bytes 1 to 255, minus the five skipped, must come back unchanged after a round trip; byte 0 is
// never put in the string. The mapping of 0x80 to U+20AC, where Windows-1252 differs from Latin-1,
// is then checked in each direction on its own.
TEST(ByteText, PrintableAsciiAndWindows1252RoundTrip)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)
            continue; // unused in Windows-1252: they come back as themselves but mean nothing
        all.push_back(char(byte));
    }
    EXPECT_EQ(toSingleBytes(fromSingleBytes(all)), all);
    EXPECT_EQ(fromSingleBytes("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(toSingleBytes(QString::fromUtf8("a\u20ACb")), "a\x80" "b");
}

TEST(ByteText, CharactersWithoutASingleByteBecomeOneQuestionMark)
{
    // A character with no byte gives a single '?' whether it is one UTF-16 unit or a surrogate
    // pair, so the emoji does not become two.
    EXPECT_EQ(toSingleBytes(QString::fromUtf8("x\u4e2dy\U0001F600z")), "x?y?z");
}

TEST(Rounding, HalvesGoToEven)
{
    // Only exact halves go to the even neighbour, for either sign (2.5 to 2, -1.5 to -2); values
    // just off a half round to the nearest, as 2.5001 to 3 shows.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2},
                                            {2.4999, 2}, {2.5001, 3}, {7.0, 7}};
    for (auto [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(roundHalfEven(value), expected);
    }
}

TEST(Color, RedIsTheLowByte)
{
    // The static_assert checks the layout at compile time: red sits in the low byte and blue in
    // the high byte, so 0x123456 has red 0x56 and green 0x34.
    constexpr Color red = Color::fromRgb(255, 0, 0);
    static_assert(red.value() == 0x0000FF);
    EXPECT_EQ(Color(0xFF0000).blue(), 255);
    EXPECT_EQ(Color(0x123456).red(), 0x56);
    EXPECT_EQ(Color(0x123456).green(), 0x34);
}
