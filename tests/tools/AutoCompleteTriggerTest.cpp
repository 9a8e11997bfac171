// The pop-up delay and placement procedures of the auto-complete module.
#include "common/AppSettings.h"
#include "tools/autocomplete/modAutoComplete.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Stands in for the host and records each timer, list and close request as one line of text, so a
// test can compare the whole call sequence in order.
class RecordingPopUpHost final : public AutoCompleteHost {
public:
    void pAutoCompleteTimerSet(int intervalMs) override
    {
        calls << QStringLiteral("timer %1").arg(intervalMs);
    }
    void showList(int x, int y) override { calls << QStringLiteral("list %1,%2").arg(x).arg(y); }
    void closePopUps() override { calls << QStringLiteral("close"); }

    QStringList calls;
};

// Every size lookup finds nothing and every read reports Missing, so the module runs with no
// library file readable.
class NoFiles final : public LibraryFileReader {
public:
    std::optional<qint64> fileSize(const QString&) override { return std::nullopt; }
    Result read(const QString&, std::string&) override { return Result::Missing; }
};

class AutoCompleteTriggerTest : public ::testing::Test {
protected:
    AutoCompleteSettings settings;
    NoFiles files;
    RecordingPopUpHost host;
    // The module is declared after settings, files and host, so those members are already built
    // when it is constructed from them.
    modAutoComplete module{settings, files, host};
};

// The expected delay is 200 ms for each Delay step, so 3 gives 600. Zero or a negative step gives
// 50 ms, and anything above 10 stops at 2000 ms (99 gives 2000).
TEST_F(AutoCompleteTriggerTest, DelayIsTwoHundredMillisecondsAStep)
{
    const std::pair<int, int> cases[] = {{3, 600}, {0, 50}, {1, 200}, {10, 2000}, {99, 2000},
                                         {-4, 50}};
    for (const auto& [delay, ms] : cases) {
        SCOPED_TRACE(delay);
        settings.Delay = delay;
        EXPECT_EQ(module.delayMs(), ms);
    }
}

TEST_F(AutoCompleteTriggerTest, TimerOpensTheListOnceBelowTheAnchor)
{
    // With the default settings the timer is set to 600 ms, which is the 3-step delay. Stopping it
    // sets the timer to 0.
    module.pTimerStart(120, 80);
    module.pTimerStop();
    module.pTimerStart(130, 96);
    // When the timer fires, the list opens 10 pixels below the anchor of the last start (96
    // becomes 106) and the timer is set back to 0, so the list opens only once.
    module.pTimerEvent();
    EXPECT_EQ(host.calls,
              QStringList({"timer 600", "timer 0", "timer 600", "list 130,106", "timer 0"}));
}

TEST_F(AutoCompleteTriggerTest, LibraryInfoAndContextMenuOpenAtOnce)
{
    module.pLoadAtStartup();
    // The library list opens at once, 10 pixels below the anchor (50 becomes 60). The module keeps
    // library 3 as current even though no library file can be read.
    module.pShowLibrary(40, 50, 3);
    EXPECT_EQ(module.currentLibrary(), 3);
    EXPECT_EQ(module.pGetLibImportLine(), "import numpy as np");
    module.pSetCaretPos(7, 8);
    // A caret set at 7,8 opens the list at 7,18, the same 10-pixel drop.
    module.pShowAtCaret();
    module.pClosePopUps();
    EXPECT_EQ(host.calls, QStringList({"list 40,60", "list 7,18", "close"}))
        << "neither path touches the delay timer";
}

} // namespace
