// The general diagnostics window's event log, access code and trace log.
#include "shell/diagnostics/GeneralDiagViews.h"

#include <gtest/gtest.h>

TEST(GeneralDiagEventLog, NumbersLinesNewestFirstWithABlankLineAfterAPause)
{
    GeneralDiagEventLog log;
    // The log is newest first, and each line shows a three-digit counter and the last three digits
    // of the time: 5345 shows as 345. A blank line goes in front of an entry whose time is well
    // after the previous one. Gaps of 5345 (counted from 0) and 201 get one, while a gap of 155
    // does not.
    EXPECT_TRUE(log.pEventLogAdd("first", 5345));
    EXPECT_TRUE(log.pEventLogAdd("second", 5500));
    EXPECT_TRUE(log.pEventLogAdd("third", 5701));
    EXPECT_EQ(log.text(), "\r\n003 701 third\r\n"
                          "002 500 second\r\n"
                          "\r\n001 345 first\r\n");
}

TEST(GeneralDiagEventLog, CounterWrapsFrom999ToZero)
{
    GeneralDiagEventLog log;
    // Counting starts at 001, so the thousandth entry wraps to 000, right above 999. All times are
    // 0, so no blank lines appear.
    for (int i = 0; i < 1000; ++i)
        log.pEventLogAdd("x", 0);
    EXPECT_TRUE(log.text().startsWith("000 000 x\r\n999 000 x\r\n"));
}

TEST(GeneralDiagEventLog, FilterLetsOneMoveOfARunThrough)
{
    GeneralDiagEventLog log;
    // With the filter on, a run of mouse moves lets only its first entry through, and the match
    // ignores case. "Click" ends the run, so "Move 3" passes. Four lines are kept, and since all
    // times are 0 no blank lines are added.
    log.filterMouseMoves = true;
    EXPECT_TRUE(log.pEventLogAdd("MouseMove 1", 0));
    EXPECT_FALSE(log.pEventLogAdd("mousemove 2", 0));
    EXPECT_TRUE(log.pEventLogAdd("Click", 0));
    EXPECT_TRUE(log.pEventLogAdd("Move 3", 0));
    log.filterMouseMoves = false;
    EXPECT_TRUE(log.pEventLogAdd("Move 4", 0));
    EXPECT_EQ(log.text().count("\r\n"), 4);
}

TEST(GeneralDiagEventLog, KeepsABoundedNumberOfLines)
{
    GeneralDiagEventLog log;
    // Once more than EntriesMax entries have been added, the oldest are dropped. The last one,
    // 599, is kept, while 99 is gone.
    for (int i = 0; i < GeneralDiagEventLog::EntriesMax + 100; ++i)
        log.pEventLogAdd(QString::number(i), 0);
    const QString text = log.text();
    EXPECT_EQ(text.count("\r\n"), GeneralDiagEventLog::EntriesMax);
    EXPECT_TRUE(text.contains(" 599\r\n"));
    EXPECT_FALSE(text.contains(" 99\r\n"));
}

namespace {

using Action = GeneralDiagAccessCode::Action;

// Types each character in turn, sending '\n' as key code 13 (Enter), and collects the action
// returned for each key.
std::vector<Action> type(GeneralDiagAccessCode& code, const QString& keys)
{
    std::vector<Action> actions;
    for (QChar key : keys)
        actions.push_back(code.keyPress(key == '\n' ? 13 : key.unicode()));
    return actions;
}

} // namespace

TEST(GeneralDiagAccessCode, OnlyTheFirstFourCharactersSinceEnterCount)
{
    // Only the first four characters typed after the last Enter count, and the match is case
    // sensitive. A leading extra character breaks it, and three characters are not enough.
    // Anything typed before an earlier Enter does not matter.
    const std::pair<const char*, bool> cases[] = {
        {"zt58\n", true},  {"zt58xyz\n", true}, {"azt58\n", false},
        {"ZT58\n", false}, {"zt5\n", false},    {"x\nzt58\n", true},
    };
    for (auto [keys, opens] : cases) {
        SCOPED_TRACE(keys);
        GeneralDiagAccessCode code;
        const auto actions = type(code, keys);
        EXPECT_EQ(actions.back() == Action::ShowSystemInfo, opens);
        EXPECT_EQ(code.systemInfoShowing(), opens);
    }
}

TEST(GeneralDiagAccessCode, TheNextKeyBringsTheReportBack)
{
    GeneralDiagAccessCode code;
    type(code, "zt58\n");
    // While the system info is showing, any key brings the report back. After that, keys do
    // nothing.
    EXPECT_EQ(code.keyPress('q'), Action::ShowReport);
    EXPECT_FALSE(code.systemInfoShowing());
    EXPECT_EQ(code.keyPress('r'), Action::None);
}

TEST(GeneralDiagAccessCode, SystemInfoTextHasItsHeading)
{
    const QString text = pSystemInfoText();
    EXPECT_TRUE(text.startsWith("System Info:\r\n"));
    EXPECT_TRUE(text.endsWith("\r\n"));
    // The system info names the Qt version the program runs on, and it is expected to be 6.
    EXPECT_TRUE(text.contains(" Qt:      6."));
}

TEST(modMacConfig, KeepsTheFirst128EntriesWithoutTheirLastCharacter)
{
    modMacConfig trace;
    trace.pTraceLogAdd("abc\n");
    trace.pTraceLogAdd("x");
    for (int i = 0; i < 200; ++i)
        trace.pTraceLogAdd(QString("line %1\r").arg(i));
    ASSERT_EQ(trace.entries().size(), 128u);
    EXPECT_EQ(trace.entries()[0].length, 4);
    EXPECT_EQ(trace.entries()[0].text, "abc");
    EXPECT_EQ(trace.entries()[1].length, 1);
    EXPECT_EQ(trace.entries()[1].text, "");
    EXPECT_EQ(trace.entries()[127].text, "line 125");
}
