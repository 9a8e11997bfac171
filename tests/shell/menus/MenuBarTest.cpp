// The menu bar: items, pictures, enable states, check marks, choices and the closing timer.
#include "shell/menus/MenuBar.h"

#include "fakes/RecordingCommandTargets.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Hands back whatever its public fields hold, so a test sets recents, scheme or custom and calls
// load again to rebuild the menus from them.
class FakeSources final : public MenuBarSources {
public:
    QStringList recentFiles() const override { return recents; }
    int currentColorScheme() const override { return scheme; }
    QStringList builtInSchemeNames() const override
    {
        return {"Dark Mode", "Infrared", "Vomit", "Pastels", "Super Blue"};
    }
    std::vector<CustomScheme> customSchemes() const override { return custom; }

    QStringList recents;
    int scheme = 0;
    std::vector<CustomScheme> custom;
};

// Logs each menu event as "MenuEvents(menu,sub)" into the log the editor and tool recorders share,
// so log.joined() shows every call in the order made.
class RecordingMenuEvents final : public MenuEvents {
public:
    explicit RecordingMenuEvents(CommandLog& log) : m_log(log) {}
    void pMenuEvents(int menuEnum, int sub) override
    {
        m_log.add(QString("MenuEvents(%1,%2)").arg(menuEnum).arg(sub));
    }

private:
    CommandLog& m_log;
};

QString captions(const MenuBarMenu& menu)
{
    QStringList list;
    for (const auto& item : menu.items)
        list << item.caption + (item.checked ? "*" : "");
    return list.join('|');
}

// One CommandLog is shared by all three recorders; the bar is built over the recording editor and
// main window and gets its sources and tools only through load.
struct MenuBarTest : testing::Test {
    CommandLog log;
    RecordingEditorCommands editor{log};
    RecordingToolServices tools{log};
    RecordingMenuEvents main{log};
    FakeSources sources;
    MenuBar bar{editor, main};

    // Indexes the built model without a bounds check, so it is used only after a load that built
    // the menus.
    const MenuBarMenu& menu(int index) { return bar.model().menus[std::size_t(index)]; }
};

} // namespace

TEST_F(MenuBarTest, MenusHoldTheirItemsPicturesAndCommands)
{
    bar.load(sources, tools);
    ASSERT_EQ(bar.model().menus.size(), 6u);
    QStringList titles;
    for (const auto& m : bar.model().menus)
        titles << m.caption;
    EXPECT_EQ(titles.join('|'), "&File|Edit|View|Color Scheme|Super Advanced Features|&Help");
    EXPECT_EQ(captions(menu(0)),
              "New|Open...|-|Save|Save As...|-|Open Sample|Open Recent|File Explorer|-|"
              "Close Document|-|Eject Floppy|Load From Cassette|-|E&xit");
    EXPECT_EQ(menu(0).items[1].shortcut, "Ctrl+O");
    EXPECT_EQ(menu(0).items[3].shortcut, "Ctrl+S");

    // (menu, position) -> (icon, command; -1 for an item without one)
    const struct {
        // Menu and item position, the expected picture number, and the command number or -1.
        int menu, position, icon, command;
    } rows[] = {
        {0, 0, 9, 0},    {0, 1, 3, 1},    {0, 3, 4, 2},    {0, 4, 5, 3},    {0, 6, 1, -1},
        {0, 7, 3, -1},   {0, 8, 76, 8},   {0, 10, 50, 4},  {0, 12, 77, -1}, {0, 13, 78, -1},
        {0, 15, 0, 5},   {1, 0, 14, 9},   {1, 1, 17, 10},  {1, 2, 59, 11},  {1, 3, 19, 12},
        {2, 0, 10, 13},  {2, 2, 12, 15},  {2, 4, 21, 19},  {2, 8, 79, 23},  {2, 10, 64, 18},
        {2, 12, 25, 16}, {2, 13, 81, 17}, {2, 16, 38, 25}, {2, 17, 1, 29},  {2, 18, 1, 30},
        {2, 20, 67, 27}, {2, 21, 41, 26}, {4, 0, 33, 31},  {4, 4, 73, 35},  {4, 6, 72, 36},
        {4, 8, 35, 37},  {5, 0, 75, 47},  {5, 1, 74, 48},  {5, 2, 41, 51},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.menu << "/" << row.position);
        const MenuBarItem& item = menu(row.menu).items[std::size_t(row.position)];
        EXPECT_EQ(item.icon, row.icon);
        // Items whose action is not Command compare as -1, e.g. Open Sample (0,6) and Open Recent
        // (0,7), which carry submenus, and Eject Floppy (0,12).
        EXPECT_EQ(item.action == MenuItemAction::Command ? int(item.command) : -1, row.command);
    }
    // Separators count as items: 21 '|' between captions means 22 View items.
    EXPECT_EQ(captions(menu(2)).count('|') + 1, 22);
    EXPECT_EQ(menu(2).items[13].caption, "Compiler/ Interpreter Search");
}

TEST_F(MenuBarTest, SamplesAndRecentFiles)
{
    bar.load(sources, tools);
    const MenuBarItem& samples = menu(0).items[6];
    ASSERT_EQ(samples.submenu.size(), 3u);
    EXPECT_EQ(samples.submenu[0].caption, "Sine Wave Plot");
    EXPECT_EQ(samples.submenu[1].caption, "Sample 1");
    EXPECT_EQ(samples.submenu[2].caption, "Circuit Python Blink With Print");
    // With no recent files, Open Recent is greyed.
    EXPECT_FALSE(menu(0).items[7].enabled);

    // Twelve recent files are offered; the submenu keeps the first ten, numbered from 0, so the
    // last has subIndex 9.
    for (int i = 1; i <= 12; ++i)
        sources.recents << QString("/home/s/f%1.py").arg(i);
    bar.load(sources, tools);
    const MenuBarItem& recent = menu(0).items[7];
    EXPECT_TRUE(recent.enabled);
    ASSERT_EQ(recent.submenu.size(), 10u);
    EXPECT_EQ(recent.submenu[0].caption, "/home/s/f1.py");
    EXPECT_EQ(recent.submenu[9].subIndex, 9);

    // A submenu choice is reported to the main window as (item, subIndex): Open Sample's third
    // entry logs MenuEvents(6,2).
    EXPECT_TRUE(bar.choose(0, 6, 2));
    EXPECT_TRUE(bar.choose(0, 7, 4));
    EXPECT_EQ(log.joined(), "MenuEvents(6,2)|MenuEvents(7,4)");
}

TEST_F(MenuBarTest, CopyIsGreyedWithoutASelectionAtTheOpening)
{
    bar.load(sources, tools);
    // The recording editor reports Copy disabled until told otherwise, so item 0 is greyed while
    // item 1 is enabled.
    EXPECT_FALSE(menu(1).items[0].enabled);
    EXPECT_TRUE(menu(1).items[1].enabled);
    editor.enabled[PopUpItemId::Copy] = true;
    EXPECT_FALSE(menu(1).items[0].enabled); // a selection made while open changes nothing
    // The enable state is read again only on load, which now sees the selection.
    bar.load(sources, tools);
    EXPECT_TRUE(menu(1).items[0].enabled);
}

TEST_F(MenuBarTest, ColorSchemeListHasEverySchemeAndChecksTheCurrentOne)
{
    // Custom slots, current scheme, expected captions, and the indexes of the first custom item
    // and the setup item.
    const struct {
        std::vector<MenuBarSources::CustomScheme> custom;
        int current;
        const char* list;
        int firstCustom, setup;
    } cases[] = {
        {{}, 3, "Dark Mode|Infrared|Vomit|Pastels*|Super Blue|-|-|Setup Custom Scheme", 0, 7},
        {{{0, "Mine"}, {1, "Yours"}},
         6,
         "Dark Mode|Infrared|Vomit|Pastels|Super Blue|-|Mine|Yours*|-|Setup Custom Scheme",
         6,
         9},
        // All three set up: the list needs eleven items.
        {{{0, "A"}, {1, "B"}, {2, "C"}},
         7,
         "Dark Mode|Infrared|Vomit|Pastels|Super Blue|-|A|B|C*|-|Setup Custom Scheme",
         6,
         10},
        // Only the second slot set up: its item is checked for scheme 6, the slot's number.
        {{{1, "Second"}},
         6,
         "Dark Mode|Infrared|Vomit|Pastels|Super Blue|-|Second*|-|Setup Custom Scheme",
         6,
         8},
        {{{1, "Second"}},
         5,
         "Dark Mode|Infrared|Vomit|Pastels|Super Blue|-|Second|-|Setup Custom Scheme",
         6,
         8},
    };
    // A set slot s checks for scheme 5 + s: "Second" in slot 1 is checked at 6 and not at 5. With
    // no custom slot the two separators meet, firstCustomItem is 0 and setup sits at 7 (five
    // built-ins plus two separators); each set slot moves setup one further.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        sources.custom = c.custom;
        sources.scheme = c.current;
        bar.load(sources, tools);
        EXPECT_EQ(captions(menu(3)), c.list);
        EXPECT_EQ(bar.model().firstCustomItem, c.firstCustom);
        EXPECT_EQ(bar.model().setupItem, c.setup);
        const MenuBarItem& setup = menu(3).items[std::size_t(c.setup)];
        // Only the setup item has a picture (83) and command 38; every scheme item has icon -1.
        EXPECT_EQ(setup.icon, 83);
        EXPECT_EQ(int(setup.command), 38);
        for (const auto& item : menu(3).items) {
            EXPECT_EQ(item.icon, item.caption == "Setup Custom Scheme" ? 83 : -1);
        }
    }
}

TEST_F(MenuBarTest, ASchemeChoiceLeavesTheMenuOpenWithItsCheckMark)
{
    // Mine (slot 0) and Third (slot 2) stand for schemes 5 and 7.
    sources.custom = {{0, "Mine"}, {2, "Third"}};
    sources.scheme = 0;
    bar.load(sources, tools);
    ASSERT_TRUE(bar.pShowAsChild());
    // A scheme choice returns false and leaves the menu open; each is logged with the item index
    // and 6, which is firstCustomItem for this list.
    EXPECT_FALSE(bar.choose(3, 4));
    EXPECT_FALSE(bar.choose(3, 7));
    EXPECT_TRUE(bar.shown());
    // No applyScheme is set, so sources.scheme stays 0 and the mark stays on Dark Mode.
    EXPECT_TRUE(menu(3).items[0].checked);
    // Setup is an ordinary command: it closes the menu and is reported as MenuEvents(38,0).
    EXPECT_TRUE(bar.choose(3, bar.model().setupItem));
    EXPECT_FALSE(bar.shown());
    EXPECT_EQ(log.joined(), "ColorSchemeMenu(4,6)|ColorSchemeMenu(7,6)|MenuEvents(38,0)");
}

// The menu stays open after a scheme choice, so its check mark moves with each choice to the
// scheme the editor took; a choice the editor did not take leaves the mark where it was.
TEST_F(MenuBarTest, TheCheckMarkFollowsEachSchemeChoiceWhileTheMenuStaysOpen)
{
    sources.custom = {{0, "Mine"}, {2, "Third"}};
    sources.scheme = 0;
    // Menu index -> the scheme the editor takes; missing: the editor keeps its scheme.
    const std::map<int, int> applied = {{1, 1}, {4, 4}, {6, 5}, {7, 7}};
    // After each choice the bar rereads the current scheme. Item 6 gives scheme 5, checking Mine
    // in slot 0; item 2 is absent from the map, so the mark stays on Mine.
    editor.applyScheme = [&](int menuIndex) {
        if (auto it = applied.find(menuIndex); it != applied.end())
            sources.scheme = it->second;
    };
    bar.load(sources, tools);
    ASSERT_TRUE(bar.pShowAsChild());
    const struct {
        int item;
        const char* list;
    } picks[] = {
        {4, "Dark Mode|Infrared|Vomit|Pastels|Super Blue*|-|Mine|Third|-|Setup Custom Scheme"},
        {7, "Dark Mode|Infrared|Vomit|Pastels|Super Blue|-|Mine|Third*|-|Setup Custom Scheme"},
        {6, "Dark Mode|Infrared|Vomit|Pastels|Super Blue|-|Mine*|Third|-|Setup Custom Scheme"},
        {2, "Dark Mode|Infrared|Vomit|Pastels|Super Blue|-|Mine*|Third|-|Setup Custom Scheme"},
        {1, "Dark Mode|Infrared*|Vomit|Pastels|Super Blue|-|Mine|Third|-|Setup Custom Scheme"},
    };
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.item);
        EXPECT_FALSE(bar.choose(3, pick.item));
        EXPECT_TRUE(bar.shown());
        EXPECT_EQ(captions(menu(3)), pick.list);
    }
}

TEST_F(MenuBarTest, ItemsWithoutAnActionKeepTheMenuOpen)
{
    bar.load(sources, tools);
    bar.pShowAsChild();
    // Items without an action, a greyed item and a menu index past the last all return false, log
    // nothing and keep the menu open.
    EXPECT_FALSE(bar.choose(0, 12)); // Eject Floppy
    EXPECT_FALSE(bar.choose(0, 13)); // Load From Cassette
    EXPECT_FALSE(bar.choose(1, 0));  // Copy, greyed
    EXPECT_FALSE(bar.choose(9, 0));
    EXPECT_TRUE(bar.shown());
    EXPECT_TRUE(log.lines.isEmpty());
    // A Help command closes the menu, returns true and reports MenuEvents(51,0).
    EXPECT_TRUE(bar.choose(5, 2));
    EXPECT_EQ(log.joined(), "MenuEvents(51,0)");
}

TEST_F(MenuBarTest, ShowingTwiceShowsOnce)
{
    bar.load(sources, tools);
    // pShowAsChild returns true only when it actually shows the menu; a second call while shown
    // returns false, until pHideMenu.
    EXPECT_TRUE(bar.pShowAsChild());
    EXPECT_FALSE(bar.pShowAsChild());
    bar.pHideMenu();
    EXPECT_TRUE(bar.pShowAsChild());
}

TEST_F(MenuBarTest, ClosesAfterMoreThanFiftyTicksWithThePointerAway)
{
    const QRect window(100, 100, 440, 22); // right edge 540, bottom 122
    const struct {
        QPoint pointer;
        bool keepsOpen;
    } cases[] = {
        {{580, 110}, true},  {{590, 272}, true},  {{100, 100}, true},
        {{600, 110}, false}, {{300, 273}, false}, {{99, 110}, false},
        {{300, 99}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointer.x() << "," << c.pointer.y());
        bar.load(sources, tools);
        bar.pShowAsChild();
        // The first tick after showing takes focus; ticks 2 to 50 do not, and the 51st closes when
        // the pointer is outside the zone.
        EXPECT_TRUE(bar.tick(c.pointer, window).takeFocus);
        for (int tick = 2; tick <= 50; ++tick)
            EXPECT_FALSE(bar.tick(c.pointer, window).takeFocus);
        EXPECT_EQ(bar.tick(c.pointer, window).close, !c.keepsOpen);
        EXPECT_EQ(bar.shown(), c.keepsOpen);
    }
}

TEST_F(MenuBarTest, PointerComingBackRestartsTheCount)
{
    const QRect window(0, 0, 440, 22);
    bar.load(sources, tools);
    bar.pShowAsChild();
    for (int tick = 0; tick < 50; ++tick)
        bar.tick({900, 900}, window);
    // A single tick inside resets the count: 50 more away still keep the menu open and the 51st
    // closes it.
    bar.tick({10, 10}, window);
    for (int tick = 0; tick < 50; ++tick)
        EXPECT_FALSE(bar.tick({900, 900}, window).close);
    EXPECT_TRUE(bar.tick({900, 900}, window).close);
}

TEST_F(MenuBarTest, NothingIsBuiltWhileTheProgramQuits)
{
    // With the quitting flag set, load builds no menus and any choice returns false; a later load
    // without it builds all six.
    bar.load(sources, tools, true);
    EXPECT_TRUE(bar.model().menus.empty());
    EXPECT_FALSE(bar.choose(0, 0));
    bar.load(sources, tools, false);
    EXPECT_EQ(bar.model().menus.size(), 6u);
}
