// The system lists window offscreen: each tick refreshes the text and keeps the place the
// student scrolled to; "Pause" stops it; a second showing switches the list and the caption.
#include "run/ui/frmSystem.h"

#include "fakes/FakeClock.h"
#include "run/system/modSysEnumProcesses.h"
#include "run/system/modSysEnumWindows.h"
#include "run/ui/TerminalTestArt.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Stands in for the top-level window list; a test can raise count between ticks so that the next
// enumeration reports more windows.
class ManyWindows final : public TopWindowSource {
public:
    int count = 100;
    // Names the windows "Window 0" up to "Window count-1", each with the flag true, so 100 entries
    // give the list enough lines to scroll past 40.
    std::vector<TopWindow> topLevelWindows() const override
    {
        std::vector<TopWindow> windows;
        for (int i = 0; i < count; ++i)
            windows.push_back({QStringLiteral("Window %1").arg(i), true});
        return windows;
    }
};

class SystemWindowTest : public testing::Test {
protected:
    SystemWindowTest()
    {
        owner.show();
        window = new frmSystem(processes, windows, art, clock, &owner);
        window->pShow(&owner, false);
    }
    // The body runs before owner, the window's parent, is destroyed; if the window is already
    // gone, the QPointer yields null and the delete does nothing.
    ~SystemWindowTest() override { delete window.data(); }

    QString shown() const { return window->txtList()->toPlainText(); }

    QTemporaryDir proc;
    ManyWindows source;
    modSysEnumWindows windows{source};
    // The empty temporary directory serves as the process table, which is why the process list
    // later shows a count of 000.
    modSysEnumProcesses processes{proc.path()};
    art::ArtRegistry art = terminalArt();
    FakeClock clock;
    QWidget owner;
    QPointer<frmSystem> window;
};

TEST_F(SystemWindowTest, EachTickRefreshesTheListWhereTheStudentScrolledTo)
{
    EXPECT_EQ(window->windowTitle(), "System - Top Level Windows");
    // The first tick shows only the header: the entries shown lag one enumeration behind the
    // counter.
    window->tmrAutoUpdate_Timer();
    EXPECT_EQ(shown(), "Update 0001\n\n");
    window->tmrAutoUpdate_Timer();
    EXPECT_TRUE(shown().startsWith("Update 0002\n\n001  Window 0\n002  Window 1\n"));

    QScrollBar* bar = window->txtList()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 40);
    bar->setValue(40);
    source.count = 101;
    // The refresh must keep the scroll value the student set, even though the list grows.
    window->tmrAutoUpdate_Timer();
    EXPECT_TRUE(shown().startsWith("Update 0003\n"));
    EXPECT_EQ(bar->value(), 40);
    window->tmrAutoUpdate_Timer();
    // The 101st window appears one tick after count changed, again because of the lag.
    EXPECT_TRUE(shown().endsWith("101  Window 100\n"));
}

TEST_F(SystemWindowTest, PauseHoldsTheList)
{
    window->tmrAutoUpdate_Timer();
    window->chkPause()->setChecked(true);
    // A paused tick changes neither the text nor the counter, so the next unpaused tick reads
    // 0002.
    window->tmrAutoUpdate_Timer();
    EXPECT_EQ(shown(), "Update 0001\n\n");
    window->chkPause()->setChecked(false);
    window->tmrAutoUpdate_Timer();
    EXPECT_TRUE(shown().startsWith("Update 0002\n"));
}

TEST_F(SystemWindowTest, ASecondShowingSwitchesToTheProcesses)
{
    // Showing again with true switches both the list and the caption to processes.
    window->pShow(&owner, true);
    EXPECT_EQ(window->windowTitle(), "System - Processes");
    window->tmrAutoUpdate_Timer();
    EXPECT_EQ(shown(), "Process Count 000   Update 0001\n\n");
}

} // namespace
