// Tab strip: display order, layout, hit test, presses and the mends to the order list.
#include "controls/TabGroupModel.h"

#include <gtest/gtest.h>

namespace {

// Every caption measures 10 pixels a character, so tab widths are round numbers.
TabGroupModel makeStrip()
{
    TabGroupModel strip([](const QString& text) { return int(text.size()) * 10; });
    // An 800 by 20 strip, wide enough that the few short tabs in most tests are never shortened.
    strip.setSize(800, 20);
    return strip;
}

std::vector<int> listed(const TabGroupModel& strip)
{
    // The order list keeps -1 in its free places; listing only the ones that are not negative
    // gives the tabs as shown.
    std::vector<int> tabs;
    for (int tab : strip.order())
        if (tab >= 0)
            tabs.push_back(tab);
    return tabs;
}

} // namespace

TEST(TabGroupModel, MovesChangeTheOrderButNotTheIndices)
{
    TabGroupModel strip = makeStrip();
    for (int i = 0; i < 3; ++i)
        strip.add(i, QStringLiteral("tab%1").arg(i), false);
    // Two moves take 0, 1, 2 to 0, 2, 1 and then to 2, 0, 1; moves change places in the order
    // list, and tab indices keep their tabs.
    strip.moveLeft(2);
    strip.moveLeft(2);
    EXPECT_EQ(listed(strip), (std::vector<int>{2, 0, 1}));
    strip.moveLeft(2);
    EXPECT_EQ(listed(strip), (std::vector<int>{2, 0, 1})) << "the first tab stays first";
    strip.moveRight(1);
    EXPECT_EQ(listed(strip), (std::vector<int>{2, 0, 1})) << "the last tab stays last";
    // Moving tab 2 right from first place gives 0, 2, 1.
    strip.moveRight(2);
    EXPECT_EQ(listed(strip), (std::vector<int>{0, 2, 1}));
}

TEST(TabGroupModel, DeletingFromAFullStripFreesThePlaceAtTheEnd)
{
    TabGroupModel strip = makeStrip();
    for (int i = 0; i < 10; ++i)
        strip.add(i, QStringLiteral("t"), false);
    // Removing tab 4 closes the gap and leaves -1 in the last place, which tab 4 takes when it is
    // added again.
    strip.remove(4);
    EXPECT_EQ(strip.tabCount(), 9);
    EXPECT_EQ(strip.order()[9], -1);
    EXPECT_EQ(listed(strip), (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 9}));
    strip.add(4, QStringLiteral("again"), false);
    EXPECT_EQ(strip.order()[9], 4);
}

TEST(TabGroupModel, UnlistedTabNeverActsOnTheFirstTab)
{
    TabGroupModel strip = makeStrip();
    strip.add(3, QStringLiteral("a"), false);
    strip.add(5, QStringLiteral("b"), false);
    // Tabs 7 and 8 were never added; removing or moving them leaves the order as it was, with tab
    // 3 still first.
    strip.remove(7);
    strip.moveRight(7);
    strip.moveLeft(8);
    EXPECT_EQ(listed(strip), (std::vector<int>{3, 5}));
}

TEST(TabGroupModel, AddingAListedTabDoesNotListItTwice)
{
    TabGroupModel strip = makeStrip();
    strip.add(0, QStringLiteral("a"), false);
    strip.add(1, QStringLiteral("b"), false);
    // Adding a tab that is already listed replaces its caption but does not list it a second time.
    strip.add(0, QStringLiteral("a2"), true);
    EXPECT_EQ(listed(strip), (std::vector<int>{0, 1}));
    EXPECT_EQ(strip.tab(0).Text, "a2");
    EXPECT_EQ(strip.raised(), 1);
}

TEST(TabGroupModel, AFullListKeepsItsFirstPlace)
{
    TabGroupModel strip = makeStrip();
    for (int i = 0; i < 10; ++i)
        strip.add(i, QStringLiteral("t"), false);
    // With all ten places in use and tab 0 moved to second place, adding tab 3 again changes
    // nothing in the order.
    strip.moveRight(0);
    strip.add(3, QStringLiteral("t"), false);
    EXPECT_EQ(listed(strip), (std::vector<int>{1, 0, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(TabGroupModel, OutOfRangeIndicesAreIgnored)
{
    TabGroupModel strip = makeStrip();
    // Only indices 0 through 9 are taken; the calls report false, and no tab is counted.
    EXPECT_FALSE(strip.add(10, QStringLiteral("x"), true));
    EXPECT_FALSE(strip.add(-1, QStringLiteral("x"), true));
    EXPECT_FALSE(strip.setNeedToSave(10, true));
    EXPECT_EQ(strip.tabCount(), 0);
    EXPECT_EQ(strip.raised(), 0);
}

TEST(TabGroupModel, TabWidthCentreAndAreaWidths)
{
    TabGroupModel strip = makeStrip();
    // A 60-pixel caption makes a 105-pixel tab (60 + 45); its centre of 52.5 rounds to the even
    // 52, while 57.5 rounds to 58.
    strip.setUnusedLeftWidth(30);
    strip.add(0, QStringLiteral("abcdef"), false); // 60 pixels of text
    EXPECT_EQ(strip.tab(0).tabWidth, 105);
    EXPECT_EQ(strip.tab(0).captionCentre, 52) << "52.5 goes to the even neighbour";
    strip.add(1, QStringLiteral("abcdefg"), false); // 70: width 115, centre 57.5 -> 58
    EXPECT_EQ(strip.tab(1).captionCentre, 58);
    // Two tabs plus 2 and 4 extra pixels give 226, and the room left on the right is 800 - 226 -
    // 30 = 544.
    EXPECT_EQ(strip.totalWidth(), 105 + 115 + 2 + 4);
    EXPECT_EQ(strip.freeRightWidth(), 800 - 226 - 30);
}

// Ten tabs wider together than the strip (the main window's 794 pixels, 30 unused at the left):
// the long captions are shortened so that the last tab ends inside the strip, short captions keep
// their width, and a press on the last tab finds it.
TEST(TabGroupModel, TenTabsAllFitTheStrip)
{
    // Nine captions of 13 characters at 10 pixels each are far wider than 794 pixels together, so
    // the long ones must be shortened.
    TabGroupModel strip([](const QString& text) { return int(text.size()) * 10; });
    strip.setSize(794, 19);
    strip.setUnusedLeftWidth(30);
    strip.add(0, QStringLiteral("a"), true);
    for (int i = 1; i < 10; ++i)
        strip.add(i, QStringLiteral("Untitled%1.py").arg(i), true);
    EXPECT_EQ(strip.tab(0).captionRoom, 10) << "a short caption keeps its width";
    int end = 30 + TabGroupModel::LeftMargin;
    for (int tab : strip.order()) {
        ASSERT_GE(tab, 0);
        SCOPED_TRACE(tab);
        // Each caption keeps at least its own width or 12 pixels, whichever is less, and each tab
        // is its caption room plus the caps.
        EXPECT_GE(strip.tab(tab).captionRoom, std::min(strip.tab(tab).textWidth, 12));
        EXPECT_EQ(strip.tab(tab).tabWidth, strip.tab(tab).captionRoom + TabGroupModel::CapsWidth);
        end += strip.tab(tab).tabWidth + TabGroupModel::TabGap;
    }
    EXPECT_LE(end - TabGroupModel::TabGap, 794);
    EXPECT_GE(strip.freeRightWidth(), 0);
    // A point 20 pixels inside the end of the last tab must be found, and the expected hit value
    // there is 10.
    EXPECT_EQ(strip.hitTest(end - TabGroupModel::TabGap - 20, 5, false), 10);

    const int tenRoom = strip.tab(1).captionRoom;
    strip.remove(9);
    EXPECT_GT(strip.tab(1).captionRoom, tenRoom) << "nine tabs share more room";
}

TEST(TabGroupModel, SaveMarkAndTextChangeKeepTheOrder)
{
    TabGroupModel strip = makeStrip();
    strip.add(0, QStringLiteral("a"), false);
    strip.add(1, QStringLiteral("b"), false);
    strip.setNeedToSave(1, true);
    EXPECT_TRUE(strip.tab(1).needToSave);
    // Renaming to seven characters gives a tab 70 + 45 wide, and the order stays the same.
    strip.setText(0, QStringLiteral("renamed"), true);
    EXPECT_EQ(listed(strip), (std::vector<int>{0, 1}));
    EXPECT_EQ(strip.tab(0).tabWidth, 70 + 45);
    EXPECT_EQ(strip.raised(), 1);
    // Re-adding tab 1 clears the save mark set above.
    strip.add(1, QStringLiteral("b"), false);
    EXPECT_FALSE(strip.tab(1).needToSave) << "a fresh tab starts saved";
}

TEST(TabGroupModel, PressOnTheMenuSymbolReportsClickThenMenu)
{
    TabGroupModel strip = makeStrip();
    // Within a 105-pixel tab, offsets 91 to 102 hit the menu symbol, and 103 to 105 hit the tab
    // only; 106 is the gap. Tab 1 starts at 107, so its symbol covers 198 to 209, which holds 200.
    strip.add(0, QStringLiteral("abcdef"), false); // covers 0..105
    strip.add(1, QStringLiteral("abcdef"), false); // covers 107..212
    const struct {
        int x;
        int tab;
        bool menu;
    } cases[] = {{10, 0, false}, {91, 0, true}, {102, 0, true}, {103, 0, false},
                 {106, -1, false}, {107, 1, false}, {200, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        const TabPress press = strip.mouseDown(c.x, 5);
        EXPECT_EQ(press.tab, c.tab);
        EXPECT_EQ(press.menu, c.menu);
    }
    EXPECT_EQ(strip.raised(), 2) << "the last pressed tab is raised";
}

TEST(TabGroupModel, RightReleaseOnEmptyStripShowsTheMenuForNoTab)
{
    TabGroupModel strip = makeStrip();
    strip.add(0, QStringLiteral("abc"), false);
    // A right release over empty strip asks for the pop-up with tab -1; on a tab it also asks for
    // a redraw and names that tab.
    strip.mouseMove(500, 5);
    const TabPress press = strip.mouseDown(500, 5);
    EXPECT_EQ(press.tab, -1);
    const TabRelease release = strip.mouseUp(true);
    EXPECT_TRUE(release.popUp);
    EXPECT_EQ(release.popUpTab, -1);

    strip.mouseMove(10, 5);
    strip.mouseDown(10, 5);
    const TabRelease onTab = strip.mouseUp(true);
    EXPECT_TRUE(onTab.redraw);
    EXPECT_EQ(onTab.popUpTab, 0);
    // A second release with no press in between gives no pop-up.
    EXPECT_FALSE(strip.mouseUp(false).popUp);
}

TEST(TabGroupModel, HoverTimerStopsWhenThePointerLeaves)
{
    TabGroupModel strip = makeStrip();
    strip.add(0, QStringLiteral("abc"), false);
    // Hovering over a tab starts the timer; a tick with the pointer still on the tab keeps it, and
    // a tick at y = 30, below the 20-pixel strip, stops it.
    EXPECT_TRUE(strip.mouseMove(10, 5));
    EXPECT_TRUE(strip.timerRunning());
    EXPECT_FALSE(strip.timerTick(10, 5));
    EXPECT_TRUE(strip.timerTick(10, 30));
    EXPECT_FALSE(strip.timerRunning());
}
