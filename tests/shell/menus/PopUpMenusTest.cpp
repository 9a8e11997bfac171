// The context menus: item lists, captions and pictures, enable tests, and where choices go.
#include "shell/menus/PopUpMenus.h"

#include "fakes/RecordingCommandTargets.h"

#include <gtest/gtest.h>

namespace {

// Stands in for an owner's answer target. It logs name(kind,item,object) with both enums as ints,
// so one shared log shows which target got which choice, and in what order.
class RecordingReturn final : public PopUpMenuReturn {
public:
    RecordingReturn(CommandLog& log, QString name) : m_log(log), m_name(std::move(name)) {}
    void pPopUpMenuReturn(PopUpMenuKind type, PopUpItemId item, int object) override
    {
        m_log.add(QString("%1(%2,%3,%4)").arg(m_name).arg(int(type)).arg(int(item)).arg(object));
    }

private:
    CommandLog& m_log;
    QString m_name;
};

// Separator items carry "-" as their caption, which is why the expected lists contain "-" entries.
QStringList captions(const std::vector<PopUpMenuItem>& items)
{
    QStringList list;
    for (const auto& item : items)
        list << item.caption;
    return list;
}

// Every recorder writes to the one log. The menus hold the recording editor and answer through
// mainWindow or terminal once SetUp has set them.
struct PopUpMenusTest : testing::Test {
    CommandLog log;
    RecordingEditorCommands editor{log};
    RecordingReturn mainWindow{log, "main"};
    RecordingReturn terminal{log, "terminal"};
    // The menus are declared after editor, so the editor is constructed before it is passed in.
    modMenus menus{editor};

    void SetUp() override
    {
        menus.setMainWindow(&mainWindow);
        menus.setTerminal(&terminal);
    }
};

} // namespace

TEST_F(PopUpMenusTest, EditorMenuListsItsItemsWithLibraryInfoOnlyWhenAskedFor)
{
    auto shown = menus.pPopUpMenuShow(PopUpOwner::Editor, PopUpMenuKind::Editor, 0);
    ASSERT_TRUE(shown.show);
    EXPECT_EQ(shown.items.size(), 23u);
    EXPECT_EQ(captions(shown.items).join('|'),
              "Undo|-|Cut  (Windows clipboard)|Copy  (Windows clipboard)|"
              "Paste  (Windows clipboard)|Delete|-|Copy To Clipboard 1|Copy To Clipboard 2|"
              "Copy To Clipboard 3|-|Paste From Clipboard 1|Paste From Clipboard 2|"
              "Paste From Clipboard 3|-|Show Clipboard|Show Outline|-|Find|-|Insert Blank Line|"
              "Insert 2 Blank Lines|Insert 3 Blank Lines");
    // The first item (Undo) is chosen and the menu is closed, so the next show starts from a
    // closed menu.
    menus.mnuSubMenu_Click(0);
    menus.menuClosed();

    // Asking for library info adds one item right after Find, at index 19, with picture 74. That
    // takes the list from 23 to 24 items.
    menus.libInfoWanted = true;
    shown = menus.pPopUpMenuShow(PopUpOwner::Editor, PopUpMenuKind::Editor, 0);
    ASSERT_EQ(shown.items.size(), 24u);
    EXPECT_EQ(shown.items[18].caption, "Find");
    EXPECT_EQ(shown.items[19].caption, "Show Library Info");
    EXPECT_EQ(shown.items[19].icon, 74);
    // Closing the menu clears libInfoWanted, so the following show is back to 23 items.
    menus.menuClosed();
    EXPECT_FALSE(menus.libInfoWanted);
    EXPECT_EQ(menus.pPopUpMenuShow(PopUpOwner::Editor, PopUpMenuKind::Editor, 0).items.size(),
              23u);
}

TEST_F(PopUpMenusTest, TestedItemsFollowTheEditorAndOthersAreAlwaysEnabled)
{
    // Only items whose info marks them as tested ask the editor. Of those, just Copy and Paste
    // From Clipboard 2 are reported enabled here.
    editor.enabled = {{PopUpItemId::Copy, true}, {PopUpItemId::PasteFromClipboard2, true}};
    auto shown = menus.pPopUpMenuShow(PopUpOwner::Editor, PopUpMenuKind::Editor, 0);
    for (const auto& item : shown.items) {
        SCOPED_TRACE(item.caption.toStdString());
        const bool tested = popUpItemInfo(item.code)->tested;
        const bool want = !tested || item.code == PopUpItemId::Copy ||
                          item.code == PopUpItemId::PasteFromClipboard2;
        EXPECT_EQ(item.enabled, want);
        EXPECT_EQ(item.separator, item.code == PopUpItemId::Separator);
    }
    // The next menu is built afresh: nothing greyed carries over into the tab menu.
    shown = menus.pPopUpMenuShow(PopUpOwner::DocumentTab, PopUpMenuKind::DocumentTab, 1);
    for (const auto& item : shown.items)
        EXPECT_TRUE(item.enabled);
}

TEST_F(PopUpMenusTest, TabAndTitleBarMenusListTheirItemsWithPictures)
{
    // Separators carry picture -1. The tab menu's Close item has picture 0.
    auto tab = menus.pPopUpMenuShow(PopUpOwner::DocumentTab, PopUpMenuKind::DocumentTab, 0);
    EXPECT_EQ(captions(tab.items).join('|'),
              "Save|Save As|-|Close|-|Open Folder|-|Move Tab Left|Move Tab Right");
    std::vector<int> icons;
    for (const auto& item : tab.items)
        icons.push_back(item.icon);
    EXPECT_EQ(icons, (std::vector<int>{4, 5, -1, 0, -1, 3, -1, 20, 24}));

    auto title = menus.pPopUpMenuShow(PopUpOwner::TitleBar, PopUpMenuKind::TitleBar, 0);
    EXPECT_EQ(captions(title.items).join('|'),
              "Show File Explorer|Show Outline|Show Clipboard|Show Terminal|Show AI Assistant|"
              "Show Ducky|Show Health Items");
    icons.clear();
    for (const auto& item : title.items)
        icons.push_back(item.icon);
    EXPECT_EQ(icons, (std::vector<int>{76, 56, 37, 21, 79, 82, 80}));
}

// Tab item 3 is Close (code 23), answered to the main window as main(1,23,2) with its object.
// Title-bar item 6 is Show Health Items (code 37); its object 7 comes back as 0. Editor item 18 is
// Find, which goes to the editor as PopUpMenuEvent(0,14) and not to an answer target.
TEST_F(PopUpMenusTest, ChoicesGoBackToTheOwnerWithTheirObject)
{
    menus.pPopUpMenuShow(PopUpOwner::DocumentTab, PopUpMenuKind::DocumentTab, 2);
    menus.mnuSubMenu_Click(3);
    EXPECT_FALSE(menus.menuOpen);
    menus.pPopUpMenuShow(PopUpOwner::TitleBar, PopUpMenuKind::TitleBar, 7);
    menus.mnuSubMenu_Click(6);
    menus.pPopUpMenuShow(PopUpOwner::Editor, PopUpMenuKind::Editor, 0);
    menus.mnuSubMenu_Click(18);
    EXPECT_EQ(log.joined(), "main(1,23,2)|main(2,37,0)|PopUpMenuEvent(0,14)");
}

// The terminal menu is flagged terminalMenu and holds two fixed items. Its clicks answer the
// terminal with kind 3 and codes 19 and 20, always with object 0.
TEST_F(PopUpMenusTest, TerminalMenuIsTheFixedPairAndAnswersTheTerminal)
{
    auto shown = menus.pPopUpMenuShow(PopUpOwner::Terminal, PopUpMenuKind::Terminal, 0);
    ASSERT_TRUE(shown.terminalMenu);
    ASSERT_EQ(shown.items.size(), 2u);
    EXPECT_EQ(shown.items[0].caption, "Clear");
    EXPECT_EQ(shown.items[0].icon, 0);
    EXPECT_EQ(shown.items[1].caption, "Copy All");
    EXPECT_EQ(shown.items[1].icon, 15);
    menus.mnuTerminalClear_Click();
    menus.mnuTerminalCopyAll_Click();
    EXPECT_EQ(log.joined(), "terminal(3,19,0)|terminal(3,20,0)");
    // The terminal's items leave the menu open, so the next showing starts a fresh host.
    EXPECT_TRUE(menus.pPopUpMenuShow(PopUpOwner::Editor, PopUpMenuKind::Editor, 0).rebuildHost);
}

// A fresh menus object shows without rebuilding the host. A close with no choice makes the next
// show, of any kind, rebuild it.
TEST_F(PopUpMenusTest, AMenuClosedWithoutAChoiceRebuildsTheHost)
{
    EXPECT_FALSE(menus.pPopUpMenuShow(PopUpOwner::Editor, PopUpMenuKind::Editor, 0).rebuildHost);
    menus.menuClosed();
    EXPECT_TRUE(
        menus.pPopUpMenuShow(PopUpOwner::TitleBar, PopUpMenuKind::TitleBar, 0).rebuildHost);
}

// No main window or terminal target is set here, so clicks log nothing. Owner value 3 paired with
// the title-bar kind is not shown.
TEST_F(PopUpMenusTest, AnOwnerWithoutAnAnswerTargetGetsNone)
{
    modMenus alone(editor);
    alone.pPopUpMenuShow(PopUpOwner::TitleBar, PopUpMenuKind::TitleBar, 0);
    alone.mnuSubMenu_Click(0);
    alone.mnuTerminalClear_Click();
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_FALSE(alone.pPopUpMenuShow(PopUpOwner(3), PopUpMenuKind::TitleBar, 0).show);
}

TEST_F(PopUpMenusTest, BuildRefusesTooLongListsAndHidesUnknownCodes)
{
    // 27 items are refused: the build returns false and keeps the earlier owner and its one-item
    // list.
    std::vector<PopUpItemId> tooLong(27, PopUpItemId::Undo);
    menus.pPopUpMenuBuild({PopUpItemId::Save}, PopUpOwner::DocumentTab, PopUpMenuKind::DocumentTab);
    EXPECT_FALSE(menus.pPopUpMenuBuild(tooLong, PopUpOwner::Editor, PopUpMenuKind::Editor));
    EXPECT_EQ(menus.owner, PopUpOwner::DocumentTab);
    EXPECT_EQ(menus.items().size(), 1u);

    // Codes 39 and 0 are still built into the list, but as hidden items, while Undo stays visible.
    ASSERT_TRUE(menus.pPopUpMenuBuild({PopUpItemId::Undo, PopUpItemId(39), PopUpItemId(0)},
                                      PopUpOwner::Editor, PopUpMenuKind::Editor));
    EXPECT_TRUE(menus.items()[0].visible);
    EXPECT_FALSE(menus.items()[1].visible);
    EXPECT_FALSE(menus.items()[2].visible);
}

// For each menu, every non-separator position of itemList is clicked after a fresh show with
// object 4. Editor items must answer the editor with their code. Other owners answer the main
// window, and only the tab owner's answer carries the object.
TEST_F(PopUpMenusTest, EveryItemOfEveryMenuAnswersItsOwnerWithItsOwnCode)
{
    const std::pair<PopUpOwner, PopUpMenuKind> menusShown[] = {
        {PopUpOwner::Editor, PopUpMenuKind::Editor},
        {PopUpOwner::DocumentTab, PopUpMenuKind::DocumentTab},
        {PopUpOwner::TitleBar, PopUpMenuKind::TitleBar},
    };
    for (const auto& [owner, kind] : menusShown) {
        menus.libInfoWanted = true;
        const auto list = modMenus::itemList(kind, true);
        for (int index = 0; index < int(list.size()); ++index) {
            const PopUpItemId code = list[std::size_t(index)];
            if (code == PopUpItemId::Separator)
                continue;
            SCOPED_TRACE(testing::Message() << int(kind) << " item " << index);
            log.lines.clear();
            menus.pPopUpMenuShow(owner, kind, 4);
            menus.mnuSubMenu_Click(index);
            const int object = owner == PopUpOwner::DocumentTab ? 4 : 0;
            const QString expected =
                owner == PopUpOwner::Editor
                    ? QString("PopUpMenuEvent(0,%1)").arg(int(code))
                    : QString("main(%1,%2,%3)").arg(int(kind)).arg(int(code)).arg(object);
            EXPECT_EQ(log.joined(), expected);
        }
    }
}
