// The tab strip as a window: drawn order, save marks, raised tab, events with tab indices.
#include "common/QtTextMeasure.h"
#include "common/modTextSize.h"
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/ui/MouseEvents.h"
#include "controls/ui/ctlTabGroup.h"
#include "fakes/FakeTextMeasure.h"

#include <QFontMetrics>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Captions are 6 pixels a character (the fake's cell at 12 pixels), so "a.py" makes a 69-pixel
// tab and each tab starts 71 pixels after the one before it.
class TabStripTest : public testing::Test {
protected:
    TabStripTest()
    {
        art::addControlSheets(registry);
        strip = new ctlTabGroup(registry, textSize, &host);
        strip->setArtStyle(art::ArtStyle{art::Look::Windows, art::Tint::Plain, true});
        strip->pSetProps(10);
        strip->pSetPosAndSize(0, 0, 600, 19);
        host.resize(600, 100);
        host.show();
        QObject::connect(strip, &ctlTabGroup::TabClick, [this](int i) { events.push_back({'c', i}); });
        QObject::connect(strip, &ctlTabGroup::TabMenuClick, [this](int i) { events.push_back({'m', i}); });
        QObject::connect(strip, &ctlTabGroup::PopUpMenuShow, [this](int i) { events.push_back({'p', i}); });
    }

    void addTabs(int count)
    {
        for (int i = 0; i < count; ++i)
            strip->pTabAdd(i, QStringLiteral("%1.py").arg(i), i == 0);
    }

    // The sheet cell drawn at (x, y), in any of the strip's three sheets.
    QString cellAt(int x, int y) const
    {
        const QRgb pixel = strip->image().pixel(x, y);
        for (const QString& id : {art::sheet::SrcTab, art::sheet::SrcTabDisc, art::sheet::SrcTabMenu}) {
            const QString cell = registry.probeCellAt(id, pixel);
            if (!cell.isEmpty())
                return cell;
        }
        return {};
    }

    // Left edge of the tab at a display place: unused width, margin, then 71 pixels a tab.
    static int tabLeft(int place) { return 10 + 2 + 71 * place; }

    FakeTextMeasure measure;
    modTextSize textSize{measure};
    art::ArtRegistry registry;
    QWidget host;
    ctlTabGroup* strip = nullptr;
    std::vector<std::pair<char, int>> events;
};

} // namespace

TEST_F(TabStripTest, RaisedTabIsTallAndOthersSitLower)
{
    addTabs(2);
    EXPECT_EQ(strip->model().tab(0).tabWidth, 69);
    EXPECT_EQ(cellAt(tabLeft(0) + 30, 1), "row1.state0.middle");
    EXPECT_EQ(cellAt(tabLeft(1) + 30, 1), "") << "an ordinary tab starts 2 pixels down";
    EXPECT_EQ(cellAt(tabLeft(1) + 30, 3), "row0.state0.middle");
}

TEST_F(TabStripTest, SaveMarkSwitchesTheDisc)
{
    addTabs(2);
    EXPECT_EQ(cellAt(tabLeft(1) + 4 + 5, 5 + 5), "disc1");
    strip->pSetTabNeedToSave(1, true);
    EXPECT_EQ(cellAt(tabLeft(1) + 4 + 5, 5 + 5), "disc2");
    strip->pSetTabNeedToSave(1, false);
    EXPECT_EQ(cellAt(tabLeft(1) + 4 + 5, 5 + 5), "disc1");
}

TEST_F(TabStripTest, MovesRedrawTheOrderAndEventsKeepTheIndices)
{
    addTabs(3);
    strip->pTabMoveLeft(2);
    strip->pTabMoveLeft(2);
    strip->pSetTabNeedToSave(2, true);
    EXPECT_EQ(cellAt(tabLeft(0) + 9, 10), "disc2") << "tab 2 is drawn first";
    mouse::click(strip, {tabLeft(0) + 20, 10});
    mouse::click(strip, {tabLeft(1) + 20, 10});
    EXPECT_EQ(events, (std::vector<std::pair<char, int>>{{'c', 2}, {'c', 0}}));
}

TEST_F(TabStripTest, DeletingATabClosesTheGap)
{
    addTabs(3);
    strip->pSetTabNeedToSave(2, true);
    strip->pTabDelete(1);
    EXPECT_EQ(strip->model().tabCount(), 2);
    EXPECT_EQ(cellAt(tabLeft(1) + 9, 10), "disc2") << "tab 2 moved into place 1";
    EXPECT_EQ(cellAt(tabLeft(2) + 30, 10), "") << "nothing drawn where the last tab was";
}

TEST_F(TabStripTest, PressOnTheMenuSymbolReportsClickThenMenu)
{
    addTabs(2);
    // The menu band of a tab: from 14 to 3 pixels before its end (hit test starts at x 10).
    mouse::click(strip, {10 + 71 + 69 - 8, 10});
    EXPECT_EQ(events, (std::vector<std::pair<char, int>>{{'c', 1}, {'m', 1}}));
    EXPECT_EQ(strip->model().raised(), 2);
}

TEST_F(TabStripTest, RightReleaseReportsThePopUpMenu)
{
    addTabs(1);
    mouse::click(strip, {500, 10}, Qt::RightButton);
    mouse::click(strip, {tabLeft(0) + 20, 10}, Qt::RightButton);
    EXPECT_EQ(events, (std::vector<std::pair<char, int>>{{'p', -1}, {'c', 0}, {'p', 0}}));
}

TEST_F(TabStripTest, HoverLookAndItsTimer)
{
    addTabs(2);
    mouse::move(strip, {tabLeft(1) + 30, 10});
    EXPECT_EQ(cellAt(tabLeft(1) + 30, 3), "row0.state1.middle");
    EXPECT_TRUE(strip->hoverTimerActive());
    strip->timerTickAt({tabLeft(1) + 30, 50});
    EXPECT_FALSE(strip->hoverTimerActive());
    EXPECT_EQ(cellAt(tabLeft(1) + 30, 3), "row0.state0.middle");
}

// Captions are drawn in bold, so they are measured in bold: a long one then stays clear of the
// disc at the tab's left and of the menu symbol at its right.
TEST(TabStripCaptions, ALongCaptionStaysBetweenTheDiscAndTheMenuSymbol)
{
    QtTextMeasure measure;
    modTextSize textSize{measure};
    art::ArtRegistry registry;
    art::addControlSheets(registry);
    ctlTabGroup strip(registry, textSize);
    strip.pSetPosAndSize(0, 0, 800, 19);
    const QString caption = QStringLiteral("Circuit Python Blink with Print, Sound and Lights.py");
    strip.pTabAdd(0, caption, true);
    const TabRec& tab = strip.model().tab(0);
    const int drawn =
        QFontMetrics(measuredFont(QStringLiteral("Arial"), 12, true)).horizontalAdvance(caption);
    const int left = tab.captionCentre - drawn / 2;
    EXPECT_EQ(tab.captionRoom, tab.textWidth) << "one tab has room for its whole caption";
    EXPECT_GE(left, 4 + 11) << "the caption starts right of the disc";
    EXPECT_LE(left + drawn, tab.tabWidth - 17) << "the caption ends left of the menu symbol";
}
