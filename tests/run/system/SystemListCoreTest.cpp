// The system lists window's tick over a scripted window list and a made-up /proc: each tick
// shows the list built on the tick before, the counter, the pause and the switch of lists.
#include "run/system/SystemListCore.h"

#include "run/system/modSysEnumProcesses.h"
#include "run/system/modSysEnumWindows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Hands back windows as it stands at each call, so a test can add a window between ticks.
class ScriptedWindows final : public TopWindowSource {
public:
    std::vector<TopWindow> windows;
    std::vector<TopWindow> topLevelWindows() const override { return windows; }
};

class SystemListCoreTest : public testing::Test {
protected:
    // Builds a /proc with one process, 42, and a system stat with a boot time. It also sets four
    // windows: one titled and visible, one untitled, one hidden, and one with a 300-character
    // title. The expected list keeps only the first and the last, with the long title cut to 255
    // characters.
    SystemListCoreTest()
    {
        QDir().mkpath(proc.filePath("42"));
        QFile stat(proc.filePath("42/stat"));
        stat.open(QIODevice::WriteOnly);
        stat.write("42 (python3) S 1 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 0 0 0\n");
        QFile system(proc.filePath("stat"));
        system.open(QIODevice::WriteOnly);
        system.write("btime 1700000000\n");
        source.windows = {{"QV Coder", true},
                          {"", true},
                          {"Hidden Helper", false},
                          {QString(300, 'x'), true}};
    }

    QTemporaryDir proc;
    ScriptedWindows source;
    modSysEnumWindows windows{source};
    modSysEnumProcesses processes{proc.path()};
    SystemListCore core{processes, windows};
};

TEST_F(SystemListCoreTest, EachTickShowsTheWindowListBuiltOnTheTickBefore)
{
    core.pShow(false);
    EXPECT_EQ(core.caption(), "System - Top Level Windows");
    // The tick returns true when it updated the list. The first tick shows counter 0001 and no
    // lines, since no list was built before it.
    ASSERT_TRUE(core.tmrAutoUpdate_Timer());
    EXPECT_EQ(core.listText(), "Update 0001\r\n\r\n");

    source.windows.push_back({"Terminal", true});
    // The window added above is not in this list, which was built on the tick before. It shows on
    // the next tick as entry 003.
    core.tmrAutoUpdate_Timer();
    EXPECT_EQ(core.listText(),
              "Update 0002\r\n\r\n001  QV Coder\r\n002  " + QString(255, 'x') + "\r\n");
    core.tmrAutoUpdate_Timer();
    EXPECT_TRUE(core.listText().endsWith("003  Terminal\r\n"));
}

TEST_F(SystemListCoreTest, TheProcessListCountsWhatItShows)
{
    core.pShow(true);
    EXPECT_EQ(core.caption(), "System - Processes");
    core.tmrAutoUpdate_Timer();
    // The process list built on the first tick shows on the second, with 42 padded to five digits
    // after the entry number.
    EXPECT_EQ(core.listText(), "Process Count 000   Update 0001\r\n\r\n");
    core.tmrAutoUpdate_Timer();
    EXPECT_TRUE(core.listText().startsWith("Process Count 001   Update 0002\r\n\r\n001  00042  "));
    EXPECT_TRUE(core.listText().endsWith("  python3\r\n"));
}

TEST_F(SystemListCoreTest, PauseHoldsTextAndCounter)
{
    core.tmrAutoUpdate_Timer();
    core.chkPause_Click(true);
    const QString held = core.listText();
    // While paused, the tick returns false and leaves both the text and the counter at 1.
    // Unpausing goes on from 2.
    EXPECT_FALSE(core.tmrAutoUpdate_Timer());
    EXPECT_EQ(core.listText(), held);
    EXPECT_EQ(core.updateCounter(), 1);
    core.chkPause_Click(false);
    core.tmrAutoUpdate_Timer();
    EXPECT_EQ(core.updateCounter(), 2);
}

TEST_F(SystemListCoreTest, TheCounterComesBackToOneAfter9999)
{
    // After kCounterMax ticks the header reads 9999, so the counter tops out at 9999. The next
    // tick goes to 0001, never 0000.
    for (int tick = 0; tick < SystemListCore::kCounterMax; ++tick)
        core.tmrAutoUpdate_Timer();
    EXPECT_TRUE(core.listText().startsWith("Update 9999\r\n"));
    core.tmrAutoUpdate_Timer();
    EXPECT_TRUE(core.listText().startsWith("Update 0001\r\n"));
}

TEST_F(SystemListCoreTest, ASwitchShowsTheOtherListAsItWasLastBuilt)
{
    // The counter keeps rising across switches, from 0001 to 0003. The window list, not built
    // before the second tick, shows empty. The process list shown on the third tick is the one
    // built on the first.
    core.pShow(true);
    core.tmrAutoUpdate_Timer(); // builds the process list
    core.pShow(false);
    core.tmrAutoUpdate_Timer(); // no window list built yet
    EXPECT_EQ(core.listText(), "Update 0002\r\n\r\n");
    core.pShow(true);
    core.tmrAutoUpdate_Timer(); // the process list of the first tick
    EXPECT_TRUE(core.listText().startsWith("Process Count 001   Update 0003"));
}

} // namespace
