// Every command number and every tab and title-bar item, and what each reaches.
#include "shell/menus/MenuDispatch.h"

#include "fakes/RecordingCommandTargets.h"

#include <gtest/gtest.h>

namespace {

// One row of the command table: the number handed to pMenuEvents, and the log it must leave. An
// empty reaches marks a number that is not a command, so only HideMenu is expected for it.
struct Expectation {
    int number;
    const char* reaches; // the calls, "|" separated, before the menu window is hidden
};

// The main window's rectangle of the recording fake is (10, 20, 800 x 600): right edge 810.
const Expectation kCommands[] = {
    {0, "FileNew"},
    {1, "PromptToSave(4)"},
    {2, "FileSave(0)"},
    {3, "FileSave(1)"},
    {4, "PromptToSave(2)"},
    {5, "PromptToSave(1)"},
    {6, "PromptToSave(3)"},
    {7, "FileOpenRecent(3)"},
    {8, "FileExplorer"},
    {9, "MenuCopyPaste(9)"},
    {10, "MenuCopyPaste(10)"},
    {11, "Undo"},
    {12, "Find(-30,30,1,0)"},
    {13, "Zoom(1)"},
    {14, "Zoom(-1)"},
    {15, "Zoom(0)"},
    {16, "Preferences(100,50)"},
    {17, "CompilerSearch(100,50)"},
    {18, "ColorPicker(200,50,0,-1)"},
    {19, "Terminal(810,20)"},
    {20, "Clipboards"},
    {21, "Outline"},
    {22, "FileExplorer"},
    {23, "AiAssistant(100,50,0,0)"},
    {24, "SerialMonitor"},
    {25, "CmdWindow"},
    {26, "EditorDiag"},
    {27, "SoundDiag"},
    {28, "SoundProps(100,50,0,0)"},
    {29, "SystemList(0)"},
    {30, "SystemList(1)"},
    {31, "EffectMenu(2)"},
    {32, "EffectMenu(1)"},
    {33, "EffectMenu(0)"},
    {34, "EffectMenu(3)"},
    {35, "EffectMenu(4)"},
    {36, "ColorShift(1)"},
    {37, "EffectMenu(5)"},
    {38, "ColorSchemeProps(300,50,0)"},
    {39, ""},
    {40, ""},
    {41, ""},
    {42, ""},
    {43, ""},
    {44, ""},
    {45, ""},
    {46, ""},
    {47, "Help"},
    {48, "About"},
    {49, ""},
    {50, ""},
    {51, "GeneralDiag"},
    {52, ""},
    {-1, ""},
    {1000, ""},
};

} // namespace

TEST(MenuDispatch, EveryCommandNumberReachesItsTargetAndHidesTheMenu)
{
    // Each row gets fresh fakes and a fresh dispatcher, so one row's log and remembered state
    // cannot leak into the next.
    for (const auto& expected : kCommands) {
        SCOPED_TRACE(expected.number);
        RecordingCommandTargets fakes;
        MenuDispatch dispatch(fakes.targets());
        // The second argument 3 appears only where a command takes an index: row 7 logs
        // FileOpenRecent(3), while rows such as 2 or 12 log their own fixed values.
        dispatch.pMenuEvents(expected.number, 3);
        QString want = expected.reaches;
        // HideMenu is expected after every number, even -1 and 1000. The "|" separator is added
        // only when a call precedes it, matching how the log joins its lines.
        want += want.isEmpty() ? "HideMenu" : "|HideMenu";
        EXPECT_EQ(fakes.log.joined(), want);
        // isCommand must agree with the table: true exactly for the rows whose reaches is not
        // empty.
        EXPECT_EQ(MenuDispatch::isCommand(expected.number), *expected.reaches != '\0');
    }
}

// Command 6 stores its second argument as the sample index before prompting. A later command with
// another argument (0 with 1) leaves the stored 2 unchanged.
TEST(MenuDispatch, OpenSampleRemembersTheChosenSampleBeforeThePrompt)
{
    RecordingCommandTargets fakes;
    MenuDispatch dispatch(fakes.targets());
    dispatch.pMenuEvents(6, 2);
    EXPECT_EQ(dispatch.sampleIdx(), 2);
    dispatch.pMenuEvents(0, 1);
    EXPECT_EQ(dispatch.sampleIdx(), 2);
}

// The anchor is the rectangle's x plus width and its y, with no clamping: -50 + 400 = 350 and 7.
// This is the same sum that turns (10, 20, 800 x 600) into Terminal(810,20) in the table. No
// HideMenu is logged because pShowTerminalDocked is called directly.
TEST(MenuDispatch, TerminalDocksAtTheWindowsRightEdgeAndTop)
{
    RecordingCommandTargets fakes;
    fakes.mainWindow.rect = QRect(-50, 7, 400, 300);
    MenuDispatch dispatch(fakes.targets());
    dispatch.pShowTerminalDocked();
    EXPECT_EQ(dispatch.termAnchorX(), 350);
    EXPECT_EQ(dispatch.termAnchorY(), 7);
    EXPECT_EQ(fakes.log.joined(), "Terminal(350,7)");
}

namespace {

// One pop-up choice: the menu it comes back as, the item id as an int, and the exact log it must
// leave. No HideMenu follows, because the logs are compared whole.
struct ItemExpectation {
    PopUpMenuKind menu;
    int item;
    const char* reaches;
};

// Every row passes object 2, so the tab items act on tab 2. Open Folder uses the folder of the
// editor's file path, which test 144 sets.
const ItemExpectation kItems[] = {
    {PopUpMenuKind::DocumentTab, 21, "FileSave(0)"},
    {PopUpMenuKind::DocumentTab, 22, "FileSave(1)"},
    {PopUpMenuKind::DocumentTab, 23, "PromptToSave(2)"},
    {PopUpMenuKind::DocumentTab, 24, "OpenFolder(/home/student/code)"},
    {PopUpMenuKind::DocumentTab, 25, "TabMoveLeft(2)"},
    {PopUpMenuKind::DocumentTab, 26, "TabMoveRight(2)"},
    {PopUpMenuKind::TitleBar, 31, "FileExplorer"},
    {PopUpMenuKind::TitleBar, 32, "Outline"},
    {PopUpMenuKind::TitleBar, 33, "Clipboards"},
    {PopUpMenuKind::TitleBar, 34, "Terminal(810,20)"},
    {PopUpMenuKind::TitleBar, 35, "AiAssistant(100,50,0,0)"},
    {PopUpMenuKind::TitleBar, 36, "Ducky(100,0)"},
    {PopUpMenuKind::TitleBar, 37, "HealthItems(-30,30,1,0)"},
    // Items of one menu do nothing when they come back as the other's.
    {PopUpMenuKind::TitleBar, 21, ""},
    {PopUpMenuKind::DocumentTab, 31, ""},
    {PopUpMenuKind::DocumentTab, 1, ""},
    {PopUpMenuKind::Editor, 23, ""},
    {PopUpMenuKind::Terminal, 19, ""},
};

} // namespace

TEST(MenuDispatch, EveryTabAndTitleBarItemReachesItsTarget)
{
    for (const auto& expected : kItems) {
        SCOPED_TRACE(testing::Message() << int(expected.menu) << " item " << expected.item);
        RecordingCommandTargets fakes;
        // With this path, item 24 must log OpenFolder(/home/student/code), the path with its last
        // part removed.
        fakes.editor.filePath = "/home/student/code/wave.py";
        MenuDispatch dispatch(fakes.targets());
        dispatch.pPopUpMenuReturn(expected.menu, PopUpItemId(expected.item), 2);
        EXPECT_EQ(fakes.log.joined(), QString(expected.reaches));
    }
}

// A name without a folder, or an empty path, opens nothing. A file in the root opens "/", and
// /a/b/c.txt opens /a/b.
TEST(MenuDispatch, OpenFolderNeedsADocumentWithAFolder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Untitled1.py", ""},
        {"", ""},
        {"/wave.py", "OpenFolder(/)"},
        {"/a/b/c.txt", "OpenFolder(/a/b)"},
    };
    for (auto [path, reaches] : cases) {
        SCOPED_TRACE(path);
        RecordingCommandTargets fakes;
        fakes.editor.filePath = path;
        MenuDispatch dispatch(fakes.targets());
        dispatch.pPopUpMenuReturn(PopUpMenuKind::DocumentTab, PopUpItemId::OpenFolder, 0);
        EXPECT_EQ(fakes.log.joined(), QString(reaches));
    }
}

// The run, tool and effect services are default-constructed, so nothing provides them. Every
// number from 0 to 51 (52 calls) must still end in HideMenu. Only HideMenu lines are counted, so
// other calls the recording editor, window or launcher log do not matter.
TEST(MenuDispatch, ServicesDoNothingUntilTheirSubsystemsProvideThem)
{
    CommandLog log;
    RecordingEditorCommands editor(log);
    RecordingMainWindow mainWindow(log);
    RunServices run;
    ToolServices tools;
    EffectServices effects;
    RecordingDesktopLauncher desktop(log);
    MenuDispatch dispatch({editor, mainWindow, run, tools, effects, desktop});
    for (int number = 0; number <= 51; ++number)
        dispatch.pMenuEvents(number, 0);
    EXPECT_EQ(log.lines.count("HideMenu"), 52);
}

// TabClick logs the activation first and then MenuHide, a different log line from the HideMenu
// that pMenuEvents leaves.
TEST(MenuDispatch, TabClickActivatesTheDocumentAndClosesTheMenu)
{
    RecordingCommandTargets fakes;
    MenuDispatch dispatch(fakes.targets());
    dispatch.TabClick(4);
    EXPECT_EQ(fakes.log.joined(), "FileTabClick(4)|MenuHide");
}
