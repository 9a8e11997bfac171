// The help text builder and the help topics.
#include "shell/help/HelpTopics.h"

#include <gtest/gtest.h>

TEST(HelpText, NonEmptyLinesGetOneBlankInFrontAndEveryLineEndsWithCrLf)
{
    modHelpSupport help;
    // A non-empty line gets one blank in front, an empty line is just CR LF, and
    // pHelpTextTerminate(2) adds two empty lines at the end.
    help.pHelpLineAdd("one");
    help.pHelpLineAdd("");
    help.pHelpLineAdd("  two");
    EXPECT_EQ(help.bytes(), " one\r\n\r\n   two\r\n");
    help.pHelpTextTerminate(2);
    EXPECT_EQ(help.bytes(), " one\r\n\r\n   two\r\n\r\n\r\n");
}

TEST(HelpText, ReplaceNeedsTextAndEqualLengths)
{
    modHelpSupport help;
    // Replacing in an empty text returns -1. "'''' x ''" holds three non-overlapping "''", so the
    // count is 3. Replacement text of a different length is refused and the text is left as it
    // was.
    EXPECT_EQ(help.pHelpTextReplace("a", "b"), -1);
    help.pHelpLineAdd("'''' x ''");
    EXPECT_EQ(help.pHelpTextReplace("''", "ab"), 3);
    EXPECT_EQ(help.bytes(), " abab x ab\r\n");
    EXPECT_EQ(help.pHelpTextReplace("ab", "abc"), -1);
    EXPECT_EQ(help.bytes(), " abab x ab\r\n");
}

TEST(HelpText, HeadingScanFindsMarkedHeadingsWithTheirLines)
{
    modHelpSupport help;
    help.pHelpLineAdd("intro");
    help.pHelpLineAdd("->  First <");
    help.pHelpLineAdd("text -> x< and ->Second<");
    help.pHelpLineAdd("->" + std::string(40, 'h') + "<");
    EXPECT_EQ(help.pHelpHeadingsBuild(), 4);
    ASSERT_EQ(help.headings().size(), 4u);
    EXPECT_EQ(help.headings()[0].text, "First");
    EXPECT_EQ(help.headings()[0].line, 1);
    // " x" has two bytes; the one-byte text of a shorter mark would be dropped.
    EXPECT_EQ(help.headings()[1].text, "x");
    EXPECT_EQ(help.headings()[2].text, "Second");
    EXPECT_EQ(help.headings()[3].text.size(), 32); // longer headings are cut
    EXPECT_EQ(help.pHelpScrollToLine(2), 2);
    EXPECT_EQ(help.pHelpScrollToLine(3), 3);
    EXPECT_EQ(help.pHelpScrollToLine(4), -1);
    EXPECT_EQ(help.pHelpScrollToLine(-1), -1);
    // The heading list shows each heading with a leading blank.
    EXPECT_EQ(help.pHelpHeadingText().first(), " First");
}

TEST(HelpText, AtMostThirtyOneHeadingsAreKept)
{
    modHelpSupport help;
    for (int i = 0; i < 40; ++i)
        help.pHelpLineAdd("->Heading " + std::to_string(i) + "<");
    EXPECT_EQ(help.pHelpHeadingsBuild(), 31);
    EXPECT_EQ(help.headings().back().line, 30);
}

TEST(HelpText, RenderOfAnEmptyTextLeavesTheBoxAlone)
{
    modHelpSupport help;
    QString text = "before";
    int headings = -1;
    // An empty text renders nothing and leaves the box text alone, but the heading count is still
    // set to 0.
    EXPECT_FALSE(help.pHelpTextRender(true, text, headings));
    EXPECT_EQ(text, "before");
    EXPECT_EQ(headings, 0);

    std::string longLine(9000, 'x');
    help.pHelpLineAdd(longLine);
    help.pHelpLineAdd(longLine);
    ASSERT_TRUE(help.pHelpTextRender(true, text, headings));
    // Each 9000-character line becomes 1 + 9000 + 2 = 9003 characters. Rendering then adds 15 CR
    // LF pairs, 30 more characters.
    EXPECT_EQ(text.size(), 2 * (9000 + 3) + 15 * 2);
}

TEST(HelpTopics, EveryButtonShowsItsTopicWithATextOfItsOwn)
{
    const char* titles[] = {"General", "Terminal",  "Clipboards", "File Explorer",
                            "Find",    "Compiler/Interpreter Path", "ASCII Table"};
    modHelp help;
    QStringList texts;
    // Buttons 0 to 6 each map to a topic with its own title and a distinct text of more than 20
    // lines that starts with a blank. Button 7 maps to -1.
    for (int button = 0; button < 7; ++button) {
        SCOPED_TRACE(button);
        help.HelpTopic = modHelp::topicForButton(button);
        QString text;
        int headings = -1;
        ASSERT_TRUE(help.pHelpTopicShow(text, headings));
        EXPECT_EQ(help.support().pHelpTitleGet(), titles[button]);
        EXPECT_EQ(headings, 0);
        EXPECT_GT(text.count("\r\n"), 20);
        EXPECT_TRUE(text.startsWith(" ")) << text.left(40).toStdString();
        EXPECT_FALSE(texts.contains(text));
        texts << text;
    }
    EXPECT_EQ(modHelp::topicForButton(7), -1);
}

TEST(HelpTopics, CodesWithoutATextKeepWhatTheBoxShowed)
{
    modHelp help;
    // Topic codes 1, 7, 10 and -1 have no text, so the box keeps what it showed. Topic 2 is
    // General.
    for (int topic : {1, 7, 10, -1}) {
        help.HelpTopic = topic;
        QString text = "kept";
        int headings = 0;
        EXPECT_FALSE(help.pHelpTopicShow(text, headings));
        EXPECT_EQ(text, "kept");
    }
    help.HelpTopic = 2;
    QString text;
    int headings = 0;
    EXPECT_TRUE(help.pHelpTopicShow(text, headings));
    EXPECT_EQ(help.support().pHelpTitleGet(), "General");
}

TEST(HelpTopics, AsciiTableRowsAndTheQuote)
{
    modHelp help;
    help.HelpTopic = 9;
    QString text;
    int headings = 0;
    ASSERT_TRUE(help.pHelpTopicShow(text, headings));
    const QStringList lines = text.split("\r\n");
    EXPECT_EQ(lines[0], " Dec Hex  Char Stone Age Usage **    Dec Hex  Char   Dec Hex  Char"
                        "   Dec Hex  Char");
    EXPECT_TRUE(lines[2].startsWith("   0  00  NUL (null)"));
    EXPECT_TRUE(lines[4].contains(" 34  22  \"  ")) << lines[4].toStdString();
    EXPECT_FALSE(text.contains("''"));
    for (int code = 26; code <= 31; ++code) {
        const QString row = lines[2 + code];
        EXPECT_EQ(row.mid(1, 7), QString("%1  %2").arg(code, 3).arg(code, 2, 16).toUpper());
    }
    EXPECT_TRUE(lines[33].contains("127  7F  DEL"));
    EXPECT_TRUE(text.contains(" ** except for TAB, LF, and CR\r\n"));
    // Every row keeps its four columns where the header puts them.
    for (int row = 2; row < 34; ++row) {
        EXPECT_EQ(lines[row].mid(37, 3).trimmed().toInt(), row - 2 + 32) << row;
        EXPECT_EQ(lines[row].mid(53, 3).trimmed().toInt(), row - 2 + 64) << row;
        EXPECT_EQ(lines[row].mid(69, 3).trimmed().toInt(), row - 2 + 96) << row;
    }
}

TEST(HelpTopics, CaptionNamesTheVersionOnlyForGeneral)
{
    // Only topic 0 adds the version. Other topics get one extra blank in its place.
    EXPECT_EQ(modHelp::caption(0, "General"), "Help:  QV Coder   Ver: 2.001   General");
    EXPECT_EQ(modHelp::caption(3, "Terminal"), "Help:  QV Coder    Terminal");
}

TEST(HelpTopics, DiagnosticsWindowsHaveTheirOwnHelp)
{
    const HelpPopupText general = modHelp::windowHelp(WindowHelp::GeneralDiagnostics);
    EXPECT_EQ(general.caption, "Help:  General Diagnostics");
    // The line count is one more than the number of CR LFs, because the text has no final line
    // end.
    EXPECT_EQ(general.lines, general.text.count("\r\n") + 1);
    EXPECT_GT(general.lines, 20);
    EXPECT_TRUE(general.text.startsWith(" This window"));
    EXPECT_TRUE(general.text.contains("\r\n\r\n The data folder"));

    const HelpPopupText editor = modHelp::windowHelp(WindowHelp::EditorDiagnostics);
    EXPECT_EQ(editor.caption, "Help:  Editor Diagnostics");
    const QStringList lines = editor.text.split("\r\n");
    for (const char* banner : {" Editor Diagnostics ", " Text Buffer ", " Color Buffer "}) {
        auto it = std::find_if(lines.begin(), lines.end(), [banner](const QString& line) {
            return line.startsWith(" ---") && line.contains(banner);
        });
        ASSERT_NE(it, lines.end()) << banner;
        // Each banner line is 79 characters wide, which matches the width reported as the longest
        // line.
        EXPECT_EQ(it->size(), 79) << banner;
    }
    EXPECT_EQ(editor.longest, 79);
}
