// The sound properties' help: the line appender and the built-in text.
#include "effects/sound/SoundPropsHelp.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundPropsHelpTest, LinesGetOneBlankAndEmptyLinesOnlyALineEnd)
{
    struct Case {
        QStringList lines;
        const char* text;
        int longest;
    };
    for (const Case& c : {Case{{"ab", "", "c"}, " ab\r\n\r\n c", 2},
                          Case{{"", "abc"}, "\r\n abc", 3},
                          Case{{" x", "yz"}, "  x\r\n yz", 2}, Case{{}, "", 0}}) {
        SCOPED_TRACE(c.text);
        const SoundHelpText help = buildHelpText("T", c.lines);
        EXPECT_EQ(help.text, c.text);
        EXPECT_EQ(help.longest, c.longest);
        EXPECT_EQ(help.lines, c.lines.size());
    }
}

TEST(SoundPropsHelpTest, TheBuiltInTextHasItsTwentySixLines)
{
    const SoundHelpText help = soundPropsHelp();
    EXPECT_EQ(help.title, "Help:  Sound Variable Correlation");
    EXPECT_EQ(help.lines, 26);
    EXPECT_EQ(help.text.count("\r\n"), 25);
    // "'Use Manual Control for Testing' check box should be unchecked to allow"
    EXPECT_EQ(help.longest, 71);
    EXPECT_TRUE(help.text.contains("\r\n   BPM:  sets the (Beats per Minute) from 10 to 200 BPM"));
}

} // namespace
