// The program's UTF-8 as the terminal holds it: one "?" per character beyond ASCII or byte that
// is not UTF-8, the same however the reads cut the bytes.
#include "run/Utf8TerminalText.h"

#include <gtest/gtest.h>

namespace {

std::string decodeWhole(std::string_view bytes)
{
    Utf8TerminalText text;
    std::string out;
    text.decode(bytes, out);
    text.flush(out);
    return out;
}

TEST(Utf8TerminalTextTest, OneMarkPerCharacterOrStrayByteHoweverTheReadsCut)
{
    const struct {
        const char* bytes;
        const char* shown;
    } cases[] = {
        {"plain ascii\r\n", "plain ascii\r\n"},
        {"caf\xc3\xa9", "caf?"},
        {"\xe2\x86\x92 arrow", "? arrow"},
        {"snake \xf0\x9f\x90\x8d!", "snake ?!"},
        {"latin-1 \xe9t\xe9", "latin-1 ?t?"},          // not UTF-8: each byte marked
        {"\x80\xbf lone continuations", "?? lone continuations"},
        {"overlong \xc0\xaf \xe0\x80\xaf", "overlong ?? ???"},
        {"surrogate \xed\xa0\x80", "surrogate ???"},
        {"cut \xe2\x86 then", "cut ? then"},           // a character cut short by the next one
        {"too high \xf4\x90\x80\x80", "too high ????"},
        {"ends cut \xf0\x9f\x90", "ends cut ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string bytes = c.bytes;
        EXPECT_EQ(decodeWhole(bytes), c.shown);
        for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
            SCOPED_TRACE(cut);
            Utf8TerminalText text;
            std::string out;
            text.decode(std::string_view(bytes).substr(0, cut), out);
            text.decode(std::string_view(bytes).substr(cut), out);
            text.flush(out);
            EXPECT_EQ(out, c.shown);
        }
    }
}

TEST(Utf8TerminalTextTest, ACutCharacterWaitsForTheNextRead)
{
    Utf8TerminalText text;
    std::string out;
    text.decode("ab\xc3", out);
    EXPECT_EQ(out, "ab");
    EXPECT_TRUE(text.pending());
    text.decode("\xa9" "c", out);
    EXPECT_EQ(out, "ab?c");
    EXPECT_FALSE(text.pending());
}

} // namespace
