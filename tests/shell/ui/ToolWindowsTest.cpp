// The shell's tool windows in offscreen windows: each opens from its opener, shows its content,
// and its main control works; the close sequence closes them all.
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/art/FrameSheets.h"
#include "controls/ui/MouseEvents.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeFileDialogs.h"
#include "fakes/FakeIniHost.h"
#include "shell/diagnostics/GeneralDiagReport.h"
#include "shell/diagnostics/ui/frmBmpFileStore.h"
#include "shell/diagnostics/ui/frmEditorDiag.h"
#include "shell/diagnostics/ui/frmGeneralDiag.h"
#include "shell/help/ui/frmHelp.h"
#include "shell/settings/ui/frmPreferences.h"
#include "shell/ui/ShellContext.h"
#include "shell/ui/ToolWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// Fixed answers for the diagnostics report, so its text can be compared; the date, the command
// line and the settings line never change.
struct FixedDiagSources final : GeneralDiagSources {
    QString dateTimeText() const override { return QStringLiteral("12 Dec 2026 17:00:00"); }
    QString folderForPurpose(int) const override { return {}; }
    QString fileFolder() const override { return {}; }
    QString backupsFolder() const override { return {}; }
    QString clipboardFolder() const override { return {}; }
    QString lastCmdLine() const override { return QStringLiteral("Cmd: \r\n"); }
    QString iniDiagText() const override { return QStringLiteral("Ini File:\r\n"); }
    QString specialFolder(int) const override { return {}; }
    QString dataFolder() const override { return {}; }
    QString appFolderName() const override { return QStringLiteral("QVCoder"); }
    bool insideSiblingFolder() const override { return false; }
    QString startupCommandLine() const override { return {}; }
    // Reported as the screen in the report, as "W=1280 H=1024".
    QSize screenSize() const override { return {1280, 1024}; }
};

// Registers the frame and control sheets that the windows draw from.
art::ArtRegistry toolArt()
{
    art::ArtRegistry registry;
    art::addFrameSheets(registry);
    art::addControlSheets(registry);
    return registry;
}

// A point over button index (zero-based) of a row, found by the row's own one-based hit test.
QPoint buttonPoint(const ctlButtonGroup* row, int index)
{
    // Scans the row's middle line from the left. hitTest counts buttons from one, so button 0 is
    // the first x where it returns 1. The result lands 2 pixels inside that edge.
    const int y = row->height() / 2;
    for (int x = 1; x < row->width() - 1; ++x)
        if (row->model().hitTest(x, y, true) == index + 1)
            return {x + 2, y};
    // With no such button, the test is marked failed and the point returned is (0, 0).
    ADD_FAILURE() << "no button " << index;
    return {};
}

void clickButton(ctlButtonGroup* row, int index)
{
    mouse::click(row, buttonPoint(row, index));
}

class ToolWindowsTest : public testing::Test {
protected:
    // Settings are loaded and the file exists before the openers are filled with the tool windows'
    // own openers.
    ToolWindowsTest()
    {
        host.ini->AppStartup();
        host.ini->pIniFile_CreateIfMissing();
        host.ini->tick();
        host.ini->tick();
        tools.fillOpeners(openers);
    }

    FakeIniHost host;
    art::ArtRegistry art = toolArt();
    FakeClock clock;
    FakeFileDialogs dialogs;
    FixedDiagSources sources;
    std::vector<QString> helpTitles;
    // The last argument records the caption of each help text that a window asks to show.
    ToolWindows tools{{art, clock, *host.ini, dialogs, sources, nullptr, {}, {},
                       [this](QWidget*, HelpPopupText& help) {
                           helpTitles.push_back(help.caption);
                       }}};
    // Opens the preferences (at 100, 50), help and the three diagnostics windows beside the
    // owner; the five windows in that order.
    std::vector<QWidget*> openFiveBesideOwner()
    {
        // Preferences take an explicit place; the other four place themselves beside the owner.
        openers.showPreferences(&owner, 100, 50);
        openers.showHelp(&owner);
        openers.showGeneralDiagnostics(&owner);
        openers.showEditorDiagnostics(&owner);
        openers.showBmpDataStore(&owner);
        return {tools.preferences(), tools.help(), tools.generalDiagnostics(),
                tools.editorDiagnostics(), tools.bmpDataStore()};
    }

    WindowOpeners openers;
    QWidget owner;
};

} // namespace

TEST_F(ToolWindowsTest, EveryOpenerShowsItsOneWindowAndUnloadAllClosesThem)
{
    // Set after the constructor's fill, so only the second fill below chains it. That makes
    // exactly one call on close.
    int before = 0;
    openers.unloadAll = [&] { ++before; };
    tools.fillOpeners(openers);
    const std::vector<QWidget*> windows = openFiveBesideOwner();
    for (QWidget* window : windows) {
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible()) << window->windowTitle().toStdString();
    }
    openers.showHelp(&owner);
    // A second showing returns the same window, not a new one.
    EXPECT_EQ(tools.help(), windows[1]); // one instance for the whole run
    openers.unloadAll();
    EXPECT_EQ(before, 1);
    for (QWidget* window : windows)
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
}

// Beside a main window in the screen's bottom right corner, as on a small laptop screen, each
// window's usual place lies partly past the screen's right and bottom edges, the preferences' OK
// button out of reach. Each opens as near to that place as keeps it whole on the screen; a
// window taller than the screen keeps its title bar at the screen's top.
TEST_F(ToolWindowsTest, WindowsBesideAnOwnerInTheScreensCornerOpenWholeOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The owner sits 300 by 200 in the bottom-right corner of the available area, so every usual
    // place spills past the edges.
    owner.setGeometry(area.x() + area.width() - 300, area.y() + area.height() - 200, 300, 200);
    const std::vector<QWidget*> windows = openFiveBesideOwner();
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        const QRect frame = window->frameGeometry();
        EXPECT_EQ(frame.x(), area.x() + area.width() - frame.width()) << "against the right";
        // For example, in an area 800 high, a frame 900 high gets y equal to area.y(), keeping its
        // title bar reachable.
        EXPECT_EQ(frame.y(), std::max(area.y(), area.y() + area.height() - frame.height()))
            << "against the bottom, or the top when taller";
    }
}

// Where the usual place fits, the windows stand exactly there.
TEST_F(ToolWindowsTest, WindowsWhoseUsualPlaceFitsStandThere)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    owner.setGeometry(area.x(), area.y(), 300, 200);
    openers.showGeneralDiagnostics(&owner);
    openers.showBmpDataStore(&owner);
    // The place is checked to fit first, so the position checks below only judge windows that need
    // no moving.
    ASSERT_TRUE(area.contains(tools.generalDiagnostics()->frameGeometry()));
    EXPECT_EQ(tools.generalDiagnostics()->pos(), area.topLeft() + QPoint(60, 60));
    ASSERT_TRUE(area.contains(tools.bmpDataStore()->frameGeometry()));
    EXPECT_EQ(tools.bmpDataStore()->pos(), area.topLeft() + QPoint(80, 80));
}

TEST_F(ToolWindowsTest, PreferencesShowTheSettingsAndAClickLandsInTheSettingsFile)
{
    // Tab Expand of 3 should select "3 Spaces". The chosen baud rate is not in the list, so no
    // item is selected. The interpreter path names a file that does not exist, so its status reads
    // "Not Found".
    host.settings().Editor.TabExpand = 3;
    host.settings().CircuitPython.Baud = 57600;
    host.settings().General.PythonPath = host.home.path() + "/no-python";
    QStringList viewed;
    // Records the file the view button asks to open instead of opening it.
    tools.preferencesHooks().openTextFile = [&](const QString& path) {
        viewed << path;
        return true;
    };
    tools.showPreferences(&owner, 0, 0);
    frmPreferences* window = tools.preferences();
    EXPECT_EQ(window->cboValue(2)->currentText(), QStringLiteral("3 Spaces"));
    EXPECT_EQ(window->cboValue(5)->currentIndex(), -1);
    EXPECT_EQ(window->txtStatus(0)->text(), QStringLiteral("Not Found"));
    EXPECT_TRUE(window->txtValue(0)->isReadOnly());

    QCheckBox* indent = window->chkValue(2);
    const bool was = indent->isChecked();
    // One click changes the setting and writes it to the file at once, with no save step.
    indent->click();
    EXPECT_EQ(host.settings().Editor.AutoIndent, !was);
    EXPECT_TRUE(host.fileBytes().contains(was ? "AutoIndent=n" : "AutoIndent=y"));

    // Choosing item 3 writes it straight to the file.
    window->cboValue(8)->activated(3);
    EXPECT_TRUE(host.fileBytes().contains("TimedSave=3"));

    // A second showing lists every entry once.
    tools.showPreferences(&owner, 0, 0);
    // Refilling on a second showing must not repeat entries; the list keeps its four items.
    EXPECT_EQ(window->cboValue(8)->count(), 4);
    clickButton(window->buttonRow(), 0); // "View QVCoder.ini"
    EXPECT_EQ(viewed, QStringList{host.path()});
    // The second button of the row hides the window.
    clickButton(window->buttonRow(), 1);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ToolWindowsTest, PreferencesStatusLinesHoldTheirWholeText)
{
    // The auto-complete status ends in its counts; a line cut short hides the one the student
    // checks after loading a library file.
    tools.showPreferences(&owner, 0, 0);
    frmPreferences* window = tools.preferences();
    const QString texts[] = {
        QStringLiteral("Embedded Data Used  Lines=187  Libs=6  Funcs=52  InfoLines=83"),
        QStringLiteral("File Read At Startup  Lines=1500  Libs=16  Funcs=512  InfoLines=999"),
    };
    QLabel* status = window->txtStatus(1);
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // Each text has to fit the label's content width whole, measured with the label's own
        // font.
        window->pSetAutoCompleteStatus(text, Color(0x00A000));
        EXPECT_EQ(status->text(), text);
        EXPECT_LE(QFontMetrics(status->font()).horizontalAdvance(text),
                  status->contentsRect().width());
    }
}

TEST_F(ToolWindowsTest, PreferencesControlsStandWholeInsideTheirFrames)
{
    // A control that reaches a frame's border is drawn over it and looks cut off: the Tab
    // Expand list stood across the Editor frame's right edge.
    tools.showPreferences(&owner, 0, 0);
    frmPreferences* window = tools.preferences();
    const auto frames = window->findChildren<QGroupBox*>();
    ASSERT_FALSE(frames.isEmpty());
    for (QGroupBox* frame : frames) {
        // Each frame is inset 4 on the left, 8 on the right and 2 at the bottom. Only direct
        // children are tested, each inside its own frame.
        const QRect inside = frame->rect().adjusted(4, 0, -8, -2);
        for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE((frame->title() + " / " + control->metaObject()->className()).toStdString());
            EXPECT_TRUE(inside.contains(control->geometry()))
                << "right " << control->geometry().right() << " in a frame " << frame->width()
                << " wide";
        }
    }
}

TEST_F(ToolWindowsTest, FindPathsOpensTheSearchAndItsPathIsStoredWithOrWithoutTheWindow)
{
    QWidget* searchOwner = nullptr;
    // Records the owner that the search is opened for, instead of running the search.
    tools.preferencesOpeners().findPaths = [&](QWidget* owner) { searchOwner = owner; };
    const QString python = host.home.path() + "/python3";
    // With no window open, the path still goes into the settings and into the file.
    tools.setInterpreterPath(python); // the preferences were never shown
    EXPECT_EQ(host.settings().General.PythonPath, python);
    EXPECT_TRUE(host.fileBytes().contains(("PythonPath=" + python).toUtf8()));

    tools.showPreferences(&owner, 0, 0);
    frmPreferences* window = tools.preferences();
    ctlButtonGroup* findPaths = nullptr;
    // The Find Paths row is found by the caption of its first button; the last row that matches is
    // kept.
    for (ctlButtonGroup* row : window->findChildren<ctlButtonGroup*>())
        if (row->model().button(0).Caption == "Find Paths")
            findPaths = row;
    ASSERT_NE(findPaths, nullptr);
    clickButton(findPaths, 0);
    // The search opens for the preferences window itself.
    EXPECT_EQ(searchOwner, window);
    // With the window open, a new path also shows in its field and reruns the status, and this
    // path is also missing.
    tools.setInterpreterPath(host.home.path() + "/python4");
    EXPECT_EQ(window->txtValue(0)->text(), host.home.path() + "/python4");
    EXPECT_EQ(window->txtStatus(0)->text(), QStringLiteral("Not Found"));
}

TEST_F(ToolWindowsTest, HelpOpensOnGeneralAndItsButtonsSwitchTopics)
{
    tools.showHelp(&owner);
    frmHelp* help = tools.help();
    EXPECT_EQ(help->caption(), QStringLiteral("Help:  QV Coder   Ver: 2.001   General"));
    EXPECT_TRUE(help->txtHelp()->toPlainText().startsWith(QStringLiteral(" QV Coder is")));
    // The topic list stays hidden on General, and the text sits at y 40.
    EXPECT_FALSE(help->lstTopics()->isVisible());
    EXPECT_EQ(help->txtHelp()->y(), 40);

    clickButton(help->buttons(), 1);
    EXPECT_EQ(help->caption(), QStringLiteral("Help:  QV Coder    Terminal"));
    EXPECT_TRUE(help->txtHelp()->toPlainText().contains(QStringLiteral("standard input")));
    clickButton(help->buttons(), 6);
    EXPECT_TRUE(help->txtHelp()->toPlainText().contains(QStringLiteral(" 34  22  \" ")));

    // Unloading and showing again goes back to General, whatever topic was showing before.
    help->unload();
    tools.showHelp(&owner);
    EXPECT_TRUE(help->caption().endsWith(QStringLiteral("General")));
}

TEST_F(ToolWindowsTest, GeneralDiagnosticsShowsTheReportAndTheEventsView)
{
    tools.showGeneralDiagnostics(&owner);
    frmGeneralDiag* diag = tools.generalDiagnostics();
    EXPECT_TRUE(diag->txtInfo()->toPlainText().startsWith(
        QStringLiteral("---------------------QV Coder General Diagnostics")));
    EXPECT_TRUE(diag->txtInfo()->toPlainText().contains(QStringLiteral("Screen:  W=1280 H=1024")));

    // The second button shows the options and switches the text to the event log.
    clickButton(diag->buttons(), 1);
    EXPECT_TRUE(diag->pctOptions()->isVisible());
    clock.setMs(5'345);
    // The entry is stamped from the fake clock at 5345 ms, giving the line checked below.
    diag->pEventLogAdd(QStringLiteral("MouseMove"));
    EXPECT_EQ(diag->txtInfo()->toPlainText(), QStringLiteral("\n001 345 MouseMove\n"));

    // Unloading clears the event log, so after reopening the events view is empty.
    diag->unload();
    tools.showGeneralDiagnostics(&owner);
    clickButton(diag->buttons(), 1);
    EXPECT_EQ(diag->txtInfo()->toPlainText(), QString()) << "the log went with the window";

    clickButton(diag->buttons(), 0);
    EXPECT_FALSE(diag->pctOptions()->isVisible());

    // The frame's help button shows the window's own help text.
    emit diag->findChild<ctlFormStyle*>()->HelpShow();
    EXPECT_EQ(helpTitles, std::vector<QString>{QStringLiteral("Help:  General Diagnostics")});
    EXPECT_TRUE(diag->txtInfo()->toPlainText().contains(QStringLiteral("General Diagnostics")));
}

TEST_F(ToolWindowsTest, TheAccessCodeOpensSystemInfoAndTheNextKeyBringsTheReportBack)
{
    tools.showGeneralDiagnostics(&owner);
    QPlainTextEdit* text = tools.generalDiagnostics()->txtInfo();
    // The four keys are sent with key code 0 and only their text, then Enter; the text switches to
    // the system info page.
    for (const char* key : {"z", "t", "5", "8"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(key));
        QCoreApplication::sendEvent(text, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(text, &enter);
    EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("System Info:")));
    // Any next key puts the report back.
    QKeyEvent next(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(text, &next);
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("QV Coder General Diagnostics")));
}

TEST_F(ToolWindowsTest, EditorDiagnosticsNumbersDumpsPausesAndLogs)
{
    std::vector<int> modes;
    // Built directly, with a callback that records each mode chosen in the list.
    frmEditorDiag diag(art, [&](int mode) { modes.push_back(mode); });
    EXPECT_FALSE(diag.diagShown());
    diag.pShow(&owner);
    EXPECT_TRUE(diag.diagShown());
    EXPECT_EQ(diag.cboOptions()->count(), 3);

    // Each update is numbered with two digits, starting at 01.
    diag.pUpdate("BfrTextInsert() ByteShift=0 ");
    EXPECT_EQ(diag.txtDiag()->toPlainText(), QStringLiteral("01 BfrTextInsert() ByteShift=0 "));
    clickButton(diag.buttons(), 1); // Pause
    // While paused, updates are dropped and take no number, so the next update after resuming is
    // 02.
    diag.pUpdate("lost");
    EXPECT_TRUE(diag.txtDiag()->toPlainText().startsWith(QStringLiteral("01 ")));
    clickButton(diag.buttons(), 1);
    // In log mode, updates are appended, each on its own line after a newline.
    clickButton(diag.buttons(), 2); // Log
    diag.pUpdate("a");
    diag.pUpdate("b");
    EXPECT_EQ(diag.txtDiag()->toPlainText(), QStringLiteral("\n02 a\n03 b"));
    clickButton(diag.buttons(), 0); // Clear
    EXPECT_TRUE(diag.txtDiag()->toPlainText().isEmpty());

    // Choosing item 1 reports mode 1 through the callback.
    diag.cboOptions()->activated(1);
    EXPECT_EQ(modes, std::vector<int>{1});
    // showMode changes the selection without calling the callback again.
    diag.showMode(2); // the kind the editor keeps, shown without choosing it again
    EXPECT_EQ(diag.cboOptions()->currentIndex(), 2);
    EXPECT_EQ(modes, std::vector<int>{1});
    diag.unload();
    // Unloading hides the window and turns logging off.
    EXPECT_FALSE(diag.diagShown());
    EXPECT_FALSE(diag.log().logging());
}

TEST_F(ToolWindowsTest, TheBitmapStorePacksTheNamedFileAndShowsItsFacts)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/one.bin";
    {
        // A one-byte file; after packing and unpacking, the same single byte must come back.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("A");
    }
    tools.showBmpDataStore(&owner);
    frmBmpFileStore* store = tools.bmpDataStore();
    // The fake open dialog answers with this path, so Browse fills in the name.
    dialogs.openAnswer = file;
    clickButton(store->buttons(), frmBmpFileStore::Browse);
    EXPECT_EQ(store->txtFileName()->text(), file);
    clickButton(store->buttons(), frmBmpFileStore::CopyFile);
    // The one byte is packed into a 4 by 3 picture, and the info text starts with the create
    // report.
    EXPECT_EQ(store->picture().size(), QSize(4, 3));
    EXPECT_TRUE(store->txtInfo()->toPlainText().startsWith(QStringLiteral("Bitmap Create")));

    // The picture is saved as a bitmap, then unpacked from that bitmap into back.bin through the
    // fake dialogs.
    dialogs.saveAnswer = SaveDialogAnswer{dir.path() + "/one.bmp", 1};
    clickButton(store->buttons(), frmBmpFileStore::SavePicture);
    dialogs.openAnswer = dir.path() + "/one.bmp";
    dialogs.saveAnswer = SaveDialogAnswer{dir.path() + "/back.bin", 1};
    clickButton(store->buttons(), frmBmpFileStore::UnpackPicture);
    QFile back(dir.path() + "/back.bin");
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray("A"));
}
