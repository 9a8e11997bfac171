// The serial monitor's layouts and header caption.
#include "run/monitor/SerialMonitorLayout.h"

#include "run/monitor/MonitorPane.h"

#include <gtest/gtest.h>

namespace {

TEST(MonitorLayout, PanesOfTheFourLayouts)
{
    const QSize config(310, 384);
    const SerialMonitorLayout withSend = pLayoutSet(700, 476, 0, config);
    EXPECT_EQ(withSend.rxPane, QRect(19, 75, 678, 344));
    EXPECT_EQ(withSend.rxLabel, QRect(3, 75, 16, 344));
    EXPECT_EQ(withSend.header, QRect(19, 64, 678, 11));
    EXPECT_FALSE(withSend.txShown);
    EXPECT_EQ(withSend.entry, QRect(19, 424, 636, 19));
    EXPECT_EQ(withSend.sendRow, QPoint(655, 424));
    EXPECT_EQ(withSend.config, QRect(364, 62, 310, 384));
    EXPECT_EQ(withSend.bottom, QRect(3, 448, 694, 25));

    const SerialMonitorLayout only = pLayoutSet(700, 476, 1, config);
    EXPECT_EQ(only.rxPane.height(), 373);
    EXPECT_FALSE(only.entryShown);

    // 450 x 300: Hc 197, h 94 (93.5 to the even neighbour).
    const SerialMonitorLayout above = pLayoutSet(450, 300, 2, config);
    EXPECT_EQ(above.rxPane, QRect(19, 75, 428, 94));
    EXPECT_EQ(above.txPane, QRect(19, 174, 428, 75));
    EXPECT_EQ(above.txLabel, QRect(3, 174, 16, 75));
    EXPECT_EQ(above.entry.y(), 249);
    // The options panel is taller than this window's room above its bottom margin: it stays
    // under the title bar, so the title bar's buttons and the panel's first options stay in reach.
    EXPECT_EQ(above.config, QRect(114, 21, 310, 384));

    // W 631: Wc 625, w 308 (307.5 to the even neighbour).
    const SerialMonitorLayout left = pLayoutSet(631, 476, 3, config);
    EXPECT_EQ(left.rxPane, QRect(3, 91, 308, 357));
    EXPECT_EQ(left.rxLabel, QRect(3, 64, 308, 16));
    EXPECT_EQ(left.header, QRect(3, 80, 308, 11));
    EXPECT_EQ(left.txPane, QRect(316, 91, 312, 338));
    EXPECT_EQ(left.entry, QRect(316, 429, 270, 19));
}

TEST(MonitorLayout, HeaderCaptions)
{
    EXPECT_EQ(pRxHeaderText(0, 0), QStringLiteral(" data shown as ASCII (No Conversions)"));
    EXPECT_EQ(pRxHeaderText(2, 2), QStringLiteral("  ctr    sec. ms      data shown as Hexidecimal"));
    EXPECT_EQ(pRxHeaderText(1, 5),
              QStringLiteral("  ctr    hh:mm:ss. ms           data shown as Hexidecimal above ASCII"));
}

// The text box follows the pane through its changes: what it holds after applying them is what
// the pane's bytes show.
TEST(MonitorPaneTest, TheTextBoxFollowsAppendsTrimsAndResets)
{
    MonitorPane pane(true);
    QString box;
    const auto apply = [&] {
        const MonitorPane::Change change = pane.takeChange();
        if (change.reset)
            box.clear();
        box.remove(0, change.removedFront);
        box += change.text;
    };
    std::string line;
    for (int i = 0; i < 3000; ++i) {
        line = "line " + std::to_string(i) + (i % 7 ? "\r\n" : "\x01\r");
        pane.append(line);
        if (i % 13 == 0)
            apply();
    }
    apply();
    EXPECT_LE(pane.bytes().size(), MonitorPane::kTrimAbove);
    EXPECT_EQ(box, MonitorPane::display(pane.bytes()));
    pane.replace("x\ry\n");
    apply();
    EXPECT_EQ(box, QString::fromUtf8("xy\n"));
    EXPECT_EQ(MonitorPane::display("A\x01\t\xe9"), QString::fromUtf8("A\u25A1\t\u00e9"));
}

} // namespace
