// The local clipboards: copies appended or replacing, their counts, and the Save All file.
#include "common/AppSettings.h"
#include "tools/clipboards/LocalClipboards.h"

#include <gtest/gtest.h>

namespace {

// The clipboards read their append or replace choices from the settings member, which a test can
// change between calls.
class LocalClipboardsTest : public ::testing::Test {
protected:
    ClipboardsSettings settings;
    LocalClipboards clips{settings};
};

// Clipboards are numbered 1 to 3 for adding and reading text, but the header methods and clear use
// 0 to 2. In append mode each paste is stored with a CR LF added, but Bytes and Lines count only
// the pasted text, so "a" and "b" give Bytes:2.
TEST_F(LocalClipboardsTest, AppendingCopiesCountEveryPaste)
{
    EXPECT_TRUE(clips.pAddText(1, "a"));
    EXPECT_TRUE(clips.pAddText(1, "b"));
    EXPECT_EQ(clips.pGetText(1), "a\r\nb\r\n");
    EXPECT_EQ(clips.headerCounts(0), "Lines:0  Bytes:2  Pastes:2");
    EXPECT_EQ(clips.headerTitle(0), "Clipboard 1");

    // With appending off for clipboard 2 the new text replaces the old. The counts follow the new
    // text, 15 bytes and 2 line breaks, while Pastes still counts both calls.
    settings.Clpbrd2_Append = false;
    clips.pAddText(2, "old");
    EXPECT_TRUE(clips.pAddText(2, "x = 1\r\ny = 2\r\nz"));
    EXPECT_EQ(clips.pGetText(2), "x = 1\r\ny = 2\r\nz");
    EXPECT_EQ(clips.headerCounts(1), "Lines:2  Bytes:15  Pastes:2");
    EXPECT_EQ(clips.pGetTextCnt(2), 15);

    // Empty text and clipboard numbers outside 1 to 3 are refused. Reading such a number gives
    // empty text and a count of 0.
    EXPECT_FALSE(clips.pAddText(3, ""));
    EXPECT_FALSE(clips.pAddText(4, "x"));
    EXPECT_FALSE(clips.pAddText(0, "x"));
    EXPECT_EQ(clips.headerCounts(2), "Lines:0  Bytes:0  Pastes:0");
    EXPECT_EQ(clips.pGetText(0), "");
    EXPECT_EQ(clips.pGetTextCnt(4), 0);

    clips.clear(0);
    EXPECT_EQ(clips.pGetText(1), "");
    EXPECT_EQ(clips.headerCounts(0), "Lines:0  Bytes:0  Pastes:0");
}

TEST_F(LocalClipboardsTest, AnAppendPastSixtyThousandIsRefusedButCounted)
{
    const std::string first(59000, 'a');
    // The first paste takes 59,002 bytes. The next 996 bytes plus its CR LF make exactly 60,000,
    // which is still accepted.
    clips.pAddText(1, first); // 59,002 with its CR LF
    EXPECT_TRUE(clips.pAddText(1, std::string(996, 'b'))) << "reaches exactly 60,000";
    EXPECT_EQ(clips.pGetText(1).size(), 60000u);
    // One more byte would pass 60,000, so the text is unchanged. Pastes still goes up to 3, and
    // Bytes stays at the two accepted texts, 59,996.
    EXPECT_FALSE(clips.pAddText(1, "c"));
    EXPECT_EQ(clips.pGetText(1).size(), 60000u);
    EXPECT_EQ(clips.headerCounts(0), "Lines:0  Bytes:59996  Pastes:3");
}

TEST_F(LocalClipboardsTest, SaveAllFileNameAndText)
{
    const QDateTime morning(QDate(2026, 12, 1), QTime(9, 5, 7));
    const QDateTime evening(QDate(2026, 12, 1), QTime(21, 5, 7));
    // The stamp has a three-letter month, a two-digit day, the year, and a 12-hour time with dots
    // followed by A or P. Noon counts as 12 P.
    EXPECT_EQ(LocalClipboards::saveFileName(LocalClipboards::saveStamp(morning)),
              "QVCoder Clipboards(Saved Dec01,2026_09.05.07A).txt");
    EXPECT_EQ(LocalClipboards::saveStamp(evening), "Dec01,2026_09.05.07P");
    EXPECT_EQ(LocalClipboards::saveStamp(QDateTime(QDate(2026, 1, 2), QTime(12, 0, 0))),
              "Jan02,2026_12.00.00P");

    // The save text opens with a header line and a blank line. Each clipboard with text follows
    // under its own title, with two extra CR LF after its text. The empty clipboard 2 is skipped.
    EXPECT_EQ(clips.saveFileText("S"), "# Clipboards saved S\r\n\r\n");
    clips.pAddText(1, "one");
    clips.pAddText(3, "three\r\n");
    EXPECT_EQ(clips.saveFileText("S"), "# Clipboards saved S\r\n\r\n"
                                       "# Clipboard 1\r\none\r\n\r\n\r\n"
                                       "# Clipboard 3\r\nthree\r\n\r\n\r\n\r\n");
}

TEST(ClipboardsLayoutTest, TextBoxesShareTheHeight)
{
    // Each text box is (height minus 93) divided by 3, less 1, with the fraction dropped. At
    // height 400 the rows are 124 apart, which is the box height plus 23.
    EXPECT_EQ(ClipboardsLayout::textHeight(400), 101); // 307 / 3 - 1 = 101.33
    EXPECT_EQ(ClipboardsLayout::rowTop(0, 400), 21);
    EXPECT_EQ(ClipboardsLayout::rowTop(2, 400), 21 + 2 * 124);
    EXPECT_EQ(ClipboardsLayout::textHeight(300), 68); // 207 / 3 - 1 = 68
}

} // namespace
