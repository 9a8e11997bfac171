// The main window's drawn controls: the frame, the tab tasks, the Run row by mode, the icon row
// and tab strip following the size, the view scroll bars filled from the editor and their events
// going back to it, and the menus' hooks.
#include "controls/ui/MouseEvents.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/ctlTabGroup.h"
#include "controls/ui/ctlViewScrollBar.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "shell/settings/modIniFileQV.h"
#include "shell/ui/frmMain.h"

#include "fakes/FakeClock.h"
#include "fakes/RecordingMainWindowHost.h"
#include "fakes/TabStripTexts.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The editor as the window's controls reach it: fixed bar places and values, calls logged.
class RecordingEditorInput final : public NullEditorInput, LogsToShell {
public:
    using LogsToShell::LogsToShell;
    void pEditor_Run() override { m_log.add("Run"); }
    void pEditor_Undo() override { m_log.add("Undo"); }
    void pEditor_Zoom(int step) override { m_log.add(QString("Zoom(%1)").arg(step)); }
    void pEditor_FileTabClick(int tabIdx) override { m_log.add(QString("Tab(%1)").arg(tabIdx)); }
    void pEditor_Refresh() override { m_log.add("Refresh"); }
    void pEditor_MouseDown(int button, int shift, double x, double y) override
    {
        m_log.add("Down");
    }
    void pEditor_MouseDblClick() override { m_log.add("DblClick"); }
    void pEditor_MouseTripleClick() override { m_log.add("Triple"); }
    void pEditor_KeyDown(VirtualKey keyCode, bool capsLock, int shift) override
    {
        m_log.add(QString("Key(%1,%2)").arg(int(keyCode)).arg(shift));
    }
    void pEditor_FileOpen(const QString& name, bool updateFolder) override
    {
        m_log.add(QString("Open(%1)").arg(name));
    }
    // Gives the fixed rectangle for each bar. The first field is the visible flag, which one test
    // turns on for the horizontal bar.
    ViewScrollBarRect pEditor_GetScrollBarRect(bool vertical) const override
    {
        return vertical ? vert : horz;
    }
    // Built from the fields below, so a test can move the view by setting topLine.
    ScrollValues pEditor_GetScrollVertValues() const override
    {
        return {topLine, lineCount, linesInView};
    }
    ScrollValues pEditor_GetScrollHorzValues() const override { return {0, 200, 80}; }
    void pEditor_ScrollEvent(double value, bool vertical) override
    {
        m_log.add(QString("Scroll(%1,%2)").arg(value).arg(vertical ? "v" : "h"));
    }

    // Fields are visible flag, x, y and length. The vertical bar becomes QRect(760, 40, 17, 500)
    // and the horizontal one QRect(50, 560, 600, 17).
    ViewScrollBarRect vert{true, 760, 40, 500};
    ViewScrollBarRect horz{false, 50, 560, 600};
    int topLine = 0;
    // The bar's range counts two more lines than the editor reports. With 98 lines and 25 in view,
    // the maximum is 100 - 25 = 75 and the visible fraction is 25/100 = 0.25.
    int lineCount = 98;
    int linesInView = 25;
};

// Builds the main window through the launcher and clears the log, so each test sees only its own
// calls.
struct MainWindowChromeTest : ::testing::Test {
    MainWindowChromeTest()
    {
        launcher = std::make_unique<frmMain>(context);
        main = launcher->loadedMainWindow();
        chrome = &main->chrome();
        log.clear();
    }

    QStringList tabTexts() const { return tabTextsInDisplayOrder(main->tabStrip()->model()); }

    QTemporaryDir home;
    // Needs home's path, so it must be declared after home. The context below likewise needs every
    // part declared before it.
    modIniFileQV settings{home.path()};
    ShellLog log;
    RecordingEditorDocuments documents{log};
    RecordingEditorInput editorInput{log};
    RunServices run;
    ShellState shell;
    FakeClock clock;
    ShellContext context{settings, shell, clock, documents, editorInput, run, {}, {}, {}, {}, {}};
    std::unique_ptr<frmMain> launcher;
    frmWireDiagram* main = nullptr;
    MainWindowChrome* chrome = nullptr;
};

TEST_F(MainWindowChromeTest, TheWindowWearsItsFrameWithBothCaptions)
{
    EXPECT_TRUE(main->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(main->windowTitle(), "QV Coder");
    // The frame draws two captions: the fixed window name first and the document name second,
    // which pCaptionSet changes.
    const auto captions = chrome->frame()->controller().captions();
    EXPECT_EQ(captions.first.text, "QV Coder");
    EXPECT_EQ(captions.second.text, "Untitled1.py");
    main->pCaptionSet("two_lines.py");
    EXPECT_EQ(chrome->frame()->controller().captions().second.text, "two_lines.py");
    EXPECT_EQ(main->caption2(), "two_lines.py");
    EXPECT_EQ(chrome->frame()->geometry(), QRect(0, 0, main->width(), 21));
}

TEST_F(MainWindowChromeTest, TheCaptionIsDrawnRightOfTheMenuButton)
{
    // The title bar drawn with and without "QV Coder": every pixel the caption paints lies right
    // of the menu button, which covers 21..69.
    main->show();
    ctlFormStyle* frame = chrome->frame();
    // Copied so that clearing the caption and redrawing cannot change the image it is compared
    // with.
    const QImage withCaption = frame->titleImage().copy();
    frame->uCaption(QString());
    const QImage without = frame->titleImage();
    ASSERT_EQ(withCaption.size(), without.size());
    int painted = 0;
    int leftmost = withCaption.width();
    for (int y = 0; y < withCaption.height(); ++y) {
        for (int x = 0; x < withCaption.width(); ++x) {
            if (withCaption.pixel(x, y) != without.pixel(x, y)) {
                ++painted;
                leftmost = std::min(leftmost, x);
            }
        }
    }
    EXPECT_GT(painted, 0) << "the caption was drawn";
    EXPECT_GE(leftmost, 70);
}

// The tab tasks address document slots, not places in the strip, and raised() is the slot plus
// one. After the moves the strip shows b, c, a, so removing slot 1 drops b.py and leaves c.py,
// a.py.
TEST_F(MainWindowChromeTest, TabTasksReachTheStrip)
{
    main->pFileTabTask(TabTask::AddBehind, 1, "b.py");
    main->pFileTabTask(TabTask::Add, 2, "c.py");
    EXPECT_EQ(tabTexts(), QStringList({"Untitled1.py", "b.py", "c.py"}));
    EXPECT_EQ(main->tabStrip()->model().raised(), 3);
    main->pFileTabTask(TabTask::Raise, 1, "");
    EXPECT_EQ(main->tabStrip()->model().raised(), 2);
    main->pFileTabTask(TabTask::Text, 0, "a.py");
    EXPECT_EQ(main->tabStrip()->model().raised(), 1);
    main->pFileTabTask(TabTask::MoveRight, 0, "");
    EXPECT_EQ(tabTexts(), QStringList({"b.py", "a.py", "c.py"}));
    main->pFileTabTask(TabTask::MoveLeft, 2, "");
    EXPECT_EQ(tabTexts(), QStringList({"b.py", "c.py", "a.py"}));
    main->pFileTabTask(TabTask::SaveMark, 2, "y");
    EXPECT_TRUE(main->tabStrip()->model().tab(2).needToSave);
    main->pFileTabTask(TabTask::SaveMark, 2, "n");
    EXPECT_FALSE(main->tabStrip()->model().tab(2).needToSave);
    main->pFileTabTask(TabTask::Remove, 1, "");
    main->pFileTabTask(TabTask(8), 0, "x.py"); // an unknown task does nothing
    EXPECT_EQ(tabTexts(), QStringList({"c.py", "a.py"}));
}

TEST_F(MainWindowChromeTest, TabClicksGoToTheEditorAndRightClicksToTheMenus)
{
    main->show();
    ctlTabGroup* strip = main->tabStrip();
    const QPoint firstTab(strip->model().unusedLeftWidth() + 20, 9);
    // This first click comes before any hook is set, and only the editor hears it.
    mouse::click(strip, firstTab);
    EXPECT_EQ(log.joined(), "Tab(0)");

    QStringList hooks;
    main->menuHooks.menuHide = [&] { hooks << "hide"; };
    main->menuHooks.tabPopUpMenu = [&](int tabIdx) { hooks << QString("tab %1").arg(tabIdx); };
    main->menuHooks.titleBarPopUpMenu = [&] { hooks << "title"; };
    // A left click on a tab hides the menus, and a right click on one hides them and opens the tab
    // menu. A right click past the last tab opens the tab menu with -1 and no hide.
    mouse::click(strip, firstTab);
    mouse::click(strip, firstTab, Qt::RightButton);
    mouse::click(strip, QPoint(strip->width() - 5, 9), Qt::RightButton);
    // A press on the title bar closes the menu bar window before the context menu opens.
    mouse::click(chrome->frame(), QPoint(120, 10), Qt::RightButton);
    EXPECT_EQ(hooks.join(u'|').toStdString(), "hide|hide|tab 0|tab -1|hide|title");
}

// Mode 1 shows Upload 58 wide, and modes 0 and 2 show Run 40 wide. Undo stays 52 wide and the row
// stays 19 high.
TEST_F(MainWindowChromeTest, TheRunRowFollowsTheModeAndItsButtonsReachTheEditor)
{
    ctlButtonGroup* row = main->runRow();
    EXPECT_EQ(row->parentWidget(), chrome->frame()) << "it stands in the title bar";
    EXPECT_EQ(row->pos(), QPoint(150, 1));
    const struct {
        int mode;
        int count;
        QString first;
        int width;
    } cases[] = {{1, 2, "Upload", 58}, {0, 2, "Run", 40}, {2, 2, "Run", 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        main->pUpdateMode(c.mode);
        // Another mode commits an empty block, which the row refuses: it keeps its buttons.
        ASSERT_EQ(row->model().buttonCount(), c.count);
        EXPECT_EQ(row->model().button(0).Caption, c.first);
        EXPECT_EQ(row->model().button(0).Width, c.width);
        EXPECT_EQ(row->model().button(1).Caption, "Undo");
        EXPECT_EQ(row->model().button(1).Width, 52);
        EXPECT_EQ(row->model().height(), 19);
    }
    main->pUpdateMode(0);
    main->show();
    mouse::click(row, {20, 9});
    // x 67 falls inside the second button, Undo. Of the three icon buttons, only the first two
    // reach the editor, as Zoom(1) and Zoom(-1).
    mouse::click(row, {41 + 26, 9});
    ctlButtonGroup* icons = chrome->iconRow();
    for (int i = 0; i < 3; ++i)
        emit icons->BtnClick(i);
    EXPECT_EQ(log.joined(), "Run|Undo|Zoom(1)|Zoom(-1)");
}

// The icon row stays 90 from the right and 20 from the bottom. The tab strip spans the width less
// 3 on each side, just below the 21-high frame.
TEST_F(MainWindowChromeTest, TheIconRowAndTabStripFollowTheSize)
{
    main->show();
    main->resize(900, 500);
    EXPECT_EQ(chrome->iconRow()->pos(), QPoint(900 - 90, 500 - 20));
    EXPECT_EQ(main->tabStrip()->geometry(), QRect(3, 21, 900 - 6, 19));
    EXPECT_EQ(main->runRow()->pos(), QPoint(150, 1));
    EXPECT_EQ(chrome->frame()->controller().frame().width, 900);
}

TEST_F(MainWindowChromeTest, ViewScrollBarsArePlacedAndFilledFromTheEditor)
{
    main->show();
    editorInput.topLine = 40;
    // A view move takes the value from the editor: 40 from topLine.
    main->pViewScrollsUpdate(kScrollsViewMoved);
    ctlViewScrollBar* vert = chrome->viewScroll(0);
    ctlViewScrollBar* horz = chrome->viewScroll(1);
    EXPECT_EQ(vert->geometry(), QRect(760, 40, 17, 500));
    EXPECT_TRUE(vert->isVisible());
    EXPECT_FALSE(horz->isVisible());
    EXPECT_TRUE(horz->bar().Visible) << "the record's flag is set while there is no bar";
    EXPECT_EQ(vert->bar().Max, 100 - 25);
    EXPECT_EQ(vert->bar().Value, 40);
    EXPECT_FLOAT_EQ(vert->bar().VisibleFraction, 0.25f);
    const int thumb = vert->bar().ThumbPos;
    EXPECT_GT(thumb, 0);

    // From a resize the thumb stays where it is and the value follows it.
    editorInput.topLine = 0;
    main->pViewScrollsUpdate(kScrollsRelaidOut);
    EXPECT_EQ(vert->bar().ThumbPos, thumb);
    EXPECT_NE(vert->bar().Value, 0);

    editorInput.horz.Visible = true;
    main->pViewScrollsUpdate(kScrollsViewMoved);
    EXPECT_TRUE(horz->isVisible());
    EXPECT_EQ(horz->geometry(), QRect(50, 560, 600, 17));
    EXPECT_EQ(horz->bar().Max, 202 - 80);
    EXPECT_FALSE(horz->bar().Visible);
}

// The press is 6 pixels from the end of the 500-long bar. Its release sends one Scroll with the
// bar's new value, and hides the menus once.
TEST_F(MainWindowChromeTest, ABarPressAndTheWheelScrollTheEditor)
{
    main->show();
    int menuHides = 0;
    main->menuHooks.menuHide = [&] { ++menuHides; };
    main->pViewScrollsUpdate(kScrollsViewMoved);
    ctlViewScrollBar* vert = chrome->viewScroll(0);
    mouse::press(vert, {8, 500 - 6});
    mouse::release(vert, {8, 500 - 6});
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines[0].startsWith("Scroll(")) << log.joined().toStdString();
    EXPECT_EQ(log.lines[0], QString("Scroll(%1,v)").arg(vert->bar().Value));
    EXPECT_EQ(chrome->scrollVertValue(), vert->bar().Value);
    EXPECT_EQ(menuHides, 1);

    // One wheel message is one line, up to the ends of the range and no further.
    log.clear();
    // At Max - 1, the first wheel message reaches Max and the second finds it already there and
    // sends nothing. At 1, the upward message reaches 0 and the last one sends nothing.
    vert->bar().Value = vert->bar().Max - 1;
    chrome->pMouseScrollWheel(-120);
    chrome->pMouseScrollWheel(-360);
    vert->bar().Value = 1;
    chrome->pMouseScrollWheel(120);
    chrome->pMouseScrollWheel(1);
    EXPECT_EQ(log.joined(), QString("Scroll(%1,v)|Scroll(0,v)").arg(vert->bar().Max));
}

// Only a change of the shown state repaints, so the two identical calls give one Refresh.
TEST_F(MainWindowChromeTest, TheCaretChangeRepaintsTheEditor)
{
    EXPECT_FALSE(main->caretShown());
    main->pCaretUpdate(true, false);
    main->pCaretUpdate(true, false);
    EXPECT_TRUE(main->caretShown());
    main->pCaretUpdate(false, false);
    EXPECT_FALSE(main->caretShown());
    EXPECT_EQ(log.joined(), "Refresh|Refresh");
}

// A press after a double click, before the triple-click timer runs out, is reported as a triple
// click. Once tmrTripleClick_Timer has run, the next press is a plain Down.
TEST_F(MainWindowChromeTest, APressSoonAfterADoubleClickIsATripleClick)
{
    main->show();
    const QPoint at(300, 200);
    mouse::press(main, at);
    mouse::release(main, at);
    mouse::send(main, QEvent::MouseButtonDblClick, at);
    mouse::release(main, at);
    log.lines.removeAll("Refresh"); // the press shows the caret
    mouse::press(main, at);
    EXPECT_EQ(log.joined(), "Down|DblClick|Triple")
        << "the second press of a double click is no press: its release would end the word";
    log.clear();
    mouse::send(main, QEvent::MouseButtonDblClick, at);
    main->tmrTripleClick_Timer();
    mouse::press(main, at);
    EXPECT_EQ(log.joined(), "DblClick|Down");
    log.clear();
    mouse::send(main, QEvent::MouseButtonDblClick, at, Qt::RightButton);
    EXPECT_EQ(log.joined(), "Down") << "a right double click is two presses";
}

// The empty first URL is skipped and only a.py is opened. For the remote URL alone, the log is
// expected to hold an Open entry with no name.
TEST_F(MainWindowChromeTest, ADropOpensTheFirstNamedFileOnly)
{
    const struct {
        QList<QUrl> urls;
        QString opened;
    } cases[] = {
        {{QUrl(), QUrl::fromLocalFile("/tmp/a.py"), QUrl::fromLocalFile("/tmp/b.py")}, "/tmp/a.py"},
        {{QUrl("http://example.org/c.py")}, ""},
    };
    for (const auto& c : cases) {
        log.clear();
        QMimeData data;
        data.setUrls(c.urls);
        QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Straight to the window's handler: the application passes drops only during a drag.
        static_cast<QObject*>(main)->event(&drop);
        EXPECT_EQ(log.joined(), QString("Open(%1)").arg(c.opened));
    }
}

// Left and Down are logged in the order sent, as 37 and 40 with no shift. A and Return leave no
// entry.
TEST_F(MainWindowChromeTest, FromTheTitleBarOnlyTheArrowKeysReachTheEditor)
{
    for (int key : {Qt::Key_Left, Qt::Key_A, Qt::Key_Down, Qt::Key_Return}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(chrome->frame(), &press);
    }
    EXPECT_EQ(log.joined(), "Key(37,0)|Key(40,0)");
}

} // namespace
