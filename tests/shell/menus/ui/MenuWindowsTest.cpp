// The menu bar window and the context menus on the real main window: they show their models,
// and a click on an item reaches what the item stands for.
#include "controls/ui/ctlTabGroup.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "editor/modEditor.h"
#include "editor/syntax/EditorColorSchemes.h"
#include "shell/mainwindow/ui/MainWindowChrome.h"
#include "shell/mainwindow/ui/MainWindowEditor.h"
#include "shell/mainwindow/ui/MainWindowMenus.h"
#include "shell/menus/ui/frmMenu.h"
#include "shell/menus/ui/frmPopUpMenu.h"
#include "shell/settings/SysFolders.h"
#include "shell/settings/modFileRecents.h"
#include "shell/settings/modIniFileQV.h"
#include "shell/ui/frmMain.h"

#include "fakes/FakeClock.h"
#include "fakes/FakeUserFolders.h"
#include "fakes/RecordingCommandTargets.h"
#include "fakes/TabStripTexts.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Collects each answer as "kind,item,object" so a test can read the terminal's choices back.
class RecordingPopUpReturn final : public PopUpMenuReturn {
public:
    void pPopUpMenuReturn(PopUpMenuKind type, PopUpItemId item, int objectIdx) override
    {
        answers << QString("%1,%2,%3").arg(int(type)).arg(int(item)).arg(objectIdx);
    }
    QStringList answers;
};

// Separators are listed as "-" and other actions by their text, so lists compare as one joined
// string.
QStringList texts(const QMenu& menu)
{
    QStringList list;
    for (const QAction* action : menu.actions())
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

// Returns the first action whose text matches exactly, or nullptr, which click then fails on.
QAction* actionNamed(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// The buttons held are the clicked button on a press and none on a release. The global position is
// mapped from the widget, so the menu sees a real-looking click.
void sendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// A click on an item of a menu, opened first where it is not open yet.
void click(QMenu& menu, QAction* action)
{
    // A failed ASSERT returns from this void helper, so a missing action never reaches
    // actionGeometry.
    ASSERT_NE(action, nullptr);
    // A hidden menu is popped up first, so actionGeometry gives a real place on screen to click.
    if (!menu.isVisible())
        menu.popup(QPoint(20, 20));
    const QPointF at = menu.actionGeometry(action).center();
    sendMouse(menu, QEvent::MouseButtonPress, at, Qt::LeftButton);
    sendMouse(menu, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

void clickItem(QMenu& menu, const QString& text)
{
    click(menu, actionNamed(menu, text));
}

// Builds the real main window through frmMain over one shared context and shows it. Only
// preferences are hooked into the log, while run services record into the same log.
struct MenuWindowsTest : ::testing::Test {
    MenuWindowsTest()
    {
        context.editor = &documents;
        // Logs 1 when the owner is the loaded main window, then the position the command asks for.
        context.windows.showPreferences = [this](QWidget* owner, int left, int top) {
            log.add(QString("Preferences(%1,%2,%3)").arg(owner == main).arg(left).arg(top));
        };
        launcher = std::make_unique<frmMain>(context);
        main = launcher->loadedMainWindow();
        main->show();
        menus = main->menus();
    }
    // The launcher is released, then pending deferred deletes are run, so deleteLater'd windows
    // are destroyed while the settings and temp folder they may use still exist.
    ~MenuWindowsTest() override
    {
        launcher.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The tab captions in the strip's display order.
    QStringList tabTexts() const { return tabTextsInDisplayOrder(main->tabStrip()->model()); }
    // The drop-down menu of the menu bar window at title index.
    QMenu& dropDown(int index) { return *menus->menuWindow()->bar()->actions()[index]->menu(); }
    // Windows closed with deleteLater vanish only when the posted DeferredDelete events run. Tests
    // call this before expecting menuWindow() to be null.
    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The temporary folder is the settings home. As the first member, it is built before the
    // settings that read its path and destroyed after them.
    QTemporaryDir home;
    modIniFileQV settings{home.path()};
    SysFolders folders;
    FakeUserFolders special;
    MainWindowEditor documents{settings, folders, special};
    CommandLog log;
    RecordingRunServices run{log};
    ShellState shell;
    FakeClock clock;
    // The document editor fills two slots of the context, and the five trailing slots are left
    // default.
    ShellContext context{settings, shell, clock, documents.editor(), documents.editor(), run,
                         {}, {}, {}, {}, {}};
    std::unique_ptr<frmMain> launcher;
    // Borrowed from the launcher, which owns the loaded window.
    frmWireDiagram* main = nullptr;
    MainWindowMenus* menus = nullptr;
};

TEST_F(MenuWindowsTest, TheMenuBarWindowShowsTheMenusOfTheMoment)
{
    ASSERT_NE(menus, nullptr);
    menus->MenuShow();
    frmMenu* window = menus->menuWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // The menu window opens at (92, 22) and starts its tick timer.
    EXPECT_EQ(window->pos(), QPoint(92, 22));
    EXPECT_TRUE(window->timerActive());

    QStringList titles;
    for (const QAction* title : window->bar()->actions())
        titles << title->text();
    EXPECT_EQ(titles.join('|'), "&File|Edit|View|Color Scheme|Super Advanced Features|&Help");
    // Index 1 is the Edit title in the order listed above.
    EXPECT_EQ(texts(dropDown(1)).join('|'), "Copy|Paste|Undo|Find");
    // No selection: Copy is greyed. No recent file: Open Recent is greyed.
    EXPECT_FALSE(actionNamed(dropDown(1), "Copy")->isEnabled());
    EXPECT_TRUE(actionNamed(dropDown(1), "Paste")->isEnabled());
    EXPECT_FALSE(actionNamed(dropDown(0), "Open Recent")->isEnabled());
    // Open Sample has three entries in its submenu.
    EXPECT_EQ(texts(*actionNamed(dropDown(0), "Open Sample")->menu()).size(), 3);
    EXPECT_FALSE(actionNamed(dropDown(0), "Save")->icon().isNull());
    EXPECT_TRUE(actionNamed(dropDown(0), "Save")->isEnabled());

    EXPECT_EQ(texts(dropDown(3)).join('|'),
              "Dark Mode|Infrared|Vomit|Pastels|Super Blue|-|-|Setup Custom Scheme");
    EXPECT_TRUE(actionNamed(dropDown(3), "Dark Mode")->isChecked());
    EXPECT_FALSE(actionNamed(dropDown(3), "Infrared")->isChecked());
    EXPECT_FALSE(actionNamed(dropDown(3), "Setup Custom Scheme")->icon().isNull());
}

// The frame's signals open and close the menu window. After MenuHide and a flush the window is
// gone and menuShown is false. The frame's pop-up signal shows the seven title-bar items, and the
// tab strip's shows the nine tab items for tab 0.
TEST_F(MenuWindowsTest, TheTitleBarAndTheTabStripOpenTheMenus)
{
    ctlFormStyle* frame = main->chrome().frame();
    emit frame->MenuShow();
    ASSERT_NE(menus->menuWindow(), nullptr);
    EXPECT_TRUE(menus->menuWindow()->isVisible());
    emit frame->MenuHide();
    flushDeletes();
    EXPECT_EQ(menus->menuWindow(), nullptr);
    EXPECT_FALSE(menus->menuShown());

    emit frame->PopUpMenuShow();
    EXPECT_EQ(menus->popUpHost().mnuPopUp()->actions().size(), 7);
    emit main->tabStrip()->PopUpMenuShow(0);
    EXPECT_EQ(menus->popUpHost().mnuPopUp()->actions().size(), 9);
    EXPECT_EQ(menus->menus().objectIdx, 0);
}

TEST_F(MenuWindowsTest, ACommandItemRunsItsCommandAndTheMenuWindowGoes)
{
    menus->MenuShow();
    clickItem(dropDown(2), "Preferences");
    // The command runs with the main window as owner and at (100, 50), the same position dispatch
    // row 16 uses.
    EXPECT_EQ(log.joined(), "Preferences(1,100,50)");
    flushDeletes();
    EXPECT_EQ(menus->menuWindow(), nullptr);
    // The dispatcher hides the window without clearing the main window's own mark.
    EXPECT_TRUE(menus->menuShown());

    menus->MenuShow();
    clickItem(dropDown(2), "Terminal");
    const QRect frame = main->frameGeometry();
    // The terminal docks at the frame's right edge (x + width) and its top, as in the dispatch
    // test of pShowTerminalDocked.
    EXPECT_EQ(log.lines.last(),
              QString("Terminal(%1,%2)").arg(frame.x() + frame.width()).arg(frame.y()));
}

TEST_F(MenuWindowsTest, ARecentFileIsListedAndOpensFromTheMenu)
{
    const QString path = home.filePath("recent.py");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x = 1\r\n");
    file.close();
    // Adding the path to the recents is what enables Open Recent and makes the path its only
    // entry.
    documents.recents().pRecentAdd(path);

    menus->MenuShow();
    QAction* recent = actionNamed(dropDown(0), "Open Recent");
    ASSERT_TRUE(recent->isEnabled());
    ASSERT_EQ(texts(*recent->menu()), QStringList{path});
    clickItem(*recent->menu(), path);
    // The loaded text ends in "\r": the file's final "\n" is not part of it.
    EXPECT_EQ(documents.editor().activeDocument()->text(), "x = 1\r");
    EXPECT_EQ(documents.editor().pEditor_GetFilePathWName(), path);
}

TEST_F(MenuWindowsTest, ASchemeChoiceAppliesItAndLeavesTheMenuOpen)
{
    menus->MenuShow();
    clickItem(dropDown(3), "Infrared");
    // Infrared is scheme 1, and the editor's colors become the built-in colors at index 1.
    EXPECT_EQ(settings.appSettings().Editor.ColorScheme, 1);
    EXPECT_EQ(documents.colorSchemes().colors(), BuiltInSchemes::kColors[1]);
    flushDeletes();
    ASSERT_NE(menus->menuWindow(), nullptr);
    // The open menu's check mark moves to the scheme now in use, and only there.
    EXPECT_FALSE(actionNamed(dropDown(3), "Dark Mode")->isChecked());
    EXPECT_TRUE(actionNamed(dropDown(3), "Infrared")->isChecked());
    // Clicking the scheme already in use keeps it checked rather than toggling it off.
    clickItem(dropDown(3), "Infrared");
    EXPECT_TRUE(actionNamed(dropDown(3), "Infrared")->isChecked());
    clickItem(dropDown(3), "Vomit");
    EXPECT_FALSE(actionNamed(dropDown(3), "Infrared")->isChecked());
    EXPECT_TRUE(actionNamed(dropDown(3), "Vomit")->isChecked());

    // Reopened after hide and flush, the menu checks the scheme saved by the last choice.
    menus->pMenuHide();
    flushDeletes();
    EXPECT_EQ(menus->menuWindow(), nullptr);
    menus->MenuShow();
    EXPECT_TRUE(actionNamed(dropDown(3), "Vomit")->isChecked());
}

// Fifty ticks with the pointer 60 px past the right edge leave the window open. One tick at 40 px
// past the edge and 100 down starts the count again, and then the 51st away tick in a row closes
// and deletes it.
TEST_F(MenuWindowsTest, TheMenuWindowClosesAfterFiftyOneTicksWithThePointerAway)
{
    menus->MenuShow();
    frmMenu* window = menus->menuWindow();
    const QPoint away = window->mapToGlobal(QPoint(window->width() + 60, 0));
    for (int tick = 0; tick < 50; ++tick)
        window->tick(away);
    EXPECT_TRUE(window->isVisible());
    window->tick(window->mapToGlobal(QPoint(window->width() + 40, 100)));
    for (int tick = 0; tick < 50; ++tick)
        window->tick(away);
    EXPECT_TRUE(window->isVisible());
    window->tick(away);
    EXPECT_FALSE(window->isVisible());
    flushDeletes();
    EXPECT_EQ(menus->menuWindow(), nullptr);
}

TEST_F(MenuWindowsTest, TheTitleBarMenuListsItsItemsAndAClickReachesTheTool)
{
    // The title-bar menu opens at once on the pop-up host, every item with a picture. Choosing an
    // item closes it and logs exactly one Terminal line.
    menus->titleBarPopUpMenu();
    QMenu* menu = menus->popUpHost().mnuPopUp();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(texts(*menu).join('|'),
              "Show File Explorer|Show Outline|Show Clipboard|Show Terminal|Show AI Assistant|"
              "Show Ducky|Show Health Items");
    for (const QAction* action : menu->actions())
        EXPECT_FALSE(action->icon().isNull());
    clickItem(*menu, "Show Terminal");
    EXPECT_FALSE(menu->isVisible());
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines.front().startsWith("Terminal("));
}

TEST_F(MenuWindowsTest, TheTabMenuActsOnTheTabItWasOpenedFor)
{
    // With the startup document, two new files make three tabs. Moving tab 2 left swaps Untitled3
    // ahead of Untitled2.
    documents.editor().pEditor_FileNew();
    documents.editor().pEditor_FileNew();
    ASSERT_EQ(tabTexts().size(), 3);
    menus->tabPopUpMenu(2);
    QMenu* menu = menus->popUpHost().mnuPopUp();
    EXPECT_EQ(texts(*menu).join('|'),
              "Save|Save As|-|Close|-|Open Folder|-|Move Tab Left|Move Tab Right");
    clickItem(*menu, "Move Tab Left");
    EXPECT_EQ(tabTexts().join('|'), "Untitled1.py|Untitled3.py|Untitled2.py");
}

TEST_F(MenuWindowsTest, ARightClickInTheEditorShowsItsMenuAndUndoUndoes)
{
    // Keys sent to the main window are typed into the active document.
    for (int key : {Qt::Key_A, Qt::Key_B, Qt::Key_C}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key).toLower()));
        QApplication::sendEvent(main, &press);
    }
    const clsEditorBox* doc = documents.editor().activeDocument();
    ASSERT_EQ(doc->text(), "abc");

    const EditorViewLayout& view = documents.editor().layout();
    // A point 20 px right of and 5 px below the text area's top-left corner lies inside the text,
    // so the right click opens the editor menu.
    const QPointF at(view.textLeft + 20, view.textTop + 5);
    sendMouse(*main, QEvent::MouseButtonPress, at, Qt::RightButton);
    sendMouse(*main, QEvent::MouseButtonRelease, at, Qt::RightButton);
    QMenu* menu = menus->popUpHost().mnuPopUp();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    // The menu has 23 items, without library info. With no selection Copy is greyed, and so is
    // Paste From Clipboard 1. Insert Blank Line is enabled.
    EXPECT_EQ(menu->actions().size(), 23);
    EXPECT_FALSE(actionNamed(*menu, "Copy  (Windows clipboard)")->isEnabled());
    EXPECT_FALSE(actionNamed(*menu, "Paste From Clipboard 1")->isEnabled());
    EXPECT_TRUE(actionNamed(*menu, "Insert Blank Line")->isEnabled());

    clickItem(*menu, "Undo");
    EXPECT_NE(doc->text(), "abc");
}

TEST_F(MenuWindowsTest, TheTerminalMenuAnswersTheTerminal)
{
    // A local answer target for the terminal. It is unset at the end, so the window does not keep
    // a pointer to it after the test.
    RecordingPopUpReturn terminal;
    menus->setTerminal(&terminal);
    menus->pPopUpMenuShow(PopUpOwner::Terminal, PopUpMenuKind::Terminal, 0);
    QMenu* menu = menus->popUpHost().mnuTerminal();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(texts(*menu).join('|'), "Clear|Copy All");
    clickItem(*menu, "Copy All");
    // The terminal menu leaves the host marked open: the next menu starts a fresh host.
    EXPECT_EQ(terminal.answers.join('|'), "3,20,0");
    menus->titleBarPopUpMenu();
    // Because the terminal menu left the host marked open, the title-bar menu builds a fresh host
    // with a different terminal menu.
    EXPECT_NE(menus->popUpHost().mnuTerminal(), menu);
    menus->setTerminal(nullptr);
}

} // namespace
