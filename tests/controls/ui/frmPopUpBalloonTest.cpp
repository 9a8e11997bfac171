// The balloon window: placement, shape, OK and Help buttons, timeout and leaving with its owner.
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/ui/MouseEvents.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frmPopUpBalloon.h"

#include <QCheckBox>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Implements both owner interfaces and counts each call. Tests can then see whether a Help press
// reached the owner and which button index an extended balloon reported.
class HelpfulOwner : public QWidget, public BalloonHelpOwner, public BalloonButtonOwner {
public:
    void pPopUpBalloonHelp() override { ++helpCalls; }
    void pPopUpBalloonBtnClick(int index) override { clicked.push_back(index); }
    int helpCalls = 0;
    std::vector<int> clicked;
};

// Members are built in declaration order, so the registry exists before the balloon takes it. The
// control sheets are added in the constructor body, before any test shows a balloon. The owner is
// shown at (100, 100) so balloons can follow its moves and notice when it is hidden.
class BalloonTest : public testing::Test {
protected:
    BalloonTest()
    {
        art::addControlSheets(registry);
        owner.setGeometry(100, 100, 500, 400);
        owner.show();
    }

    // Shows the standard notice at screen point (200, 150). The first test shows that 300 and 90
    // become the window's width and height. With help set, a Help button comes before OK. With the
    // default of 5 display seconds, the timeout test expects the balloon to close on the 25th
    // timer tick.
    void showNotice(bool help, int displaySecs = 5)
    {
        balloon.pShowBalloon(200, 150, &owner, QStringLiteral("Error"),
                             QStringLiteral("This file is open already."), false, displaySecs, 0,
                             help, 300, 90, false, 3);
    }

    // Finds a point inside the given button by walking the row from x = 5 and adding each earlier
    // button's width and gap. For index 1 that is 5 + width(0) + gap(0), just past the first
    // button. A y of 10 falls inside a row 21 pixels high.
    void clickButton(int index)
    {
        ctlButtonGroup* row = balloon.buttons();
        int x = 5;
        for (int i = 0; i < index; ++i)
            x += row->model().button(i).Width + row->model().button(i).gap;
        mouse::click(row, {x, 10});
    }

    art::ArtRegistry registry;
    HelpfulOwner owner;
    frmPopUpBalloon balloon{registry};
};

} // namespace

// With no Help button the single OK button sits at x 255. Its right edge is 255 + 36 = 291, inside
// the 300-wide body. Pixel (0, 0) lies outside the mask, so the window shape is not a plain
// rectangle.
TEST_F(BalloonTest, ShowsAtThePointInItsFillColour)
{
    showNotice(false);
    EXPECT_TRUE(balloon.isVisible());
    EXPECT_EQ(balloon.geometry(), QRect(200, 150, 300, 90));
    EXPECT_EQ(balloon.buttons()->geometry(), QRect(255, 10, 36, 21));
    EXPECT_EQ(balloon.image().pixel(150, 80), qRgb(255, 0, 0)) << "red fill";
    EXPECT_FALSE(balloon.mask().contains(QPoint(0, 0)));
}

// OK is the only button here, so index 0 both unloads and hides the balloon.
TEST_F(BalloonTest, OkCloses)
{
    showNotice(false);
    clickButton(0);
    EXPECT_FALSE(balloon.isLoaded());
    EXPECT_FALSE(balloon.isVisible());
}

// Help takes the first place, which moves the row's left edge from 255 to 200. Index 0 calls the
// owner once and leaves the balloon loaded, and index 1 is then OK.
TEST_F(BalloonTest, HelpAsksTheOwnerAndStays)
{
    showNotice(true);
    EXPECT_EQ(balloon.buttons()->geometry().topLeft(), QPoint(200, 10));
    clickButton(0);
    EXPECT_EQ(owner.helpCalls, 1);
    EXPECT_TRUE(balloon.isLoaded());
    clickButton(1);
    EXPECT_FALSE(balloon.isLoaded());
}

// A plain QWidget implements neither owner interface, so the Help press has no one to call. The
// balloon stays loaded rather than closing.
TEST_F(BalloonTest, HelpWithAnOwnerThatOffersNoneDoesNothing)
{
    QWidget plainOwner;
    plainOwner.show();
    balloon.pShowBalloon(10, 10, &plainOwner, QStringLiteral("Error"), QString(), false, 0, 0,
                         true, 300, 90, false, 0);
    clickButton(0);
    EXPECT_TRUE(balloon.isLoaded());
}

// The owner moves by (+30, −10), and one tick moves the balloon by the same amount: 200 + 30 = 230
// and 150 − 10 = 140. Ticks 1 to 24 leave it loaded, and the 25th unloads it.
TEST_F(BalloonTest, TimesOutOnTheTwentyFifthTickAndFollowsItsOwner)
{
    showNotice(false);
    owner.setGeometry(130, 90, 500, 400);
    balloon.Timer1_Timer();
    EXPECT_EQ(balloon.pos(), QPoint(230, 140));
    for (int tick = 2; tick < 25; ++tick)
        balloon.Timer1_Timer();
    EXPECT_TRUE(balloon.isLoaded());
    balloon.Timer1_Timer();
    EXPECT_FALSE(balloon.isLoaded());
}

// With 0 display seconds the tick does not close the balloon. Only the owner becoming hidden does,
// on the next tick.
TEST_F(BalloonTest, ClosesWhenTheOwnerIsHidden)
{
    showNotice(false, 0);
    balloon.Timer1_Timer();
    EXPECT_TRUE(balloon.isLoaded());
    owner.hide();
    balloon.Timer1_Timer();
    EXPECT_FALSE(balloon.isLoaded());
}

// Two custom buttons 50 and 40 wide are set up with a check box and a 400 ms show delay. The
// balloon stays hidden after the first tick and appears after the second. The params record is
// passed by reference and comes back with its button count cleared.
TEST_F(BalloonTest, ExtendedBalloonWaitsThenTellsTheOwnerWhichButtonClosedIt)
{
    BalloonExParams params;
    params.bodyWidth = 300;
    params.bodyHeight = 120;
    params.title = QStringLiteral("Board");
    params.showDelayMs = 400; // two ticks
    params.showCheckBox = true;
    params.customButtonCount = 2;
    params.customCaptions[0] = QStringLiteral("Yes");
    params.customCaptions[1] = QStringLiteral("No");
    params.customWidths[0] = QStringLiteral("50");
    params.customWidths[1] = QStringLiteral("40");
    balloon.pShowBalloonEx(200, 150, &owner, params);
    EXPECT_EQ(params.customButtonCount, 0) << "the record is reset";
    EXPECT_FALSE(balloon.isVisible());
    balloon.Timer1_Timer();
    EXPECT_FALSE(balloon.isVisible());
    balloon.Timer1_Timer();
    EXPECT_TRUE(balloon.isVisible());
    // An extended balloon is shown partly transparent, with the check box at (130, 95) and the
    // button row at (103, 80) inside the 300 × 120 body.
    EXPECT_LT(balloon.windowOpacity(), 1.0);
    EXPECT_EQ(balloon.image().pixel(150, 60), qRgb(255, 128, 0)) << "the record's orange fill";
    EXPECT_TRUE(balloon.dontShowAgain()->isVisible());
    EXPECT_EQ(balloon.dontShowAgain()->pos(), QPoint(130, 95));
    EXPECT_EQ(balloon.buttons()->geometry().topLeft(), QPoint(103, 80));

    // Index 1 lands at x = 5 + 50 + gap, inside the "No" button. The owner is told 1, and the
    // balloon closes.
    clickButton(1);
    EXPECT_EQ(owner.clicked, std::vector<int>{1});
    EXPECT_FALSE(balloon.isLoaded());

    // A plain balloon afterwards is opaque again and has no check box.
    showNotice(false);
    EXPECT_EQ(balloon.windowOpacity(), 1.0);
    EXPECT_FALSE(balloon.dontShowAgain()->isVisible());
}

TEST_F(BalloonTest, MessageLineBreakStartsASecondLineInsideTheBody)
{
    // Counts the pixel rows between top and bottom where any pixel from x 62 to 239 differs from
    // the red fill. This tells whether text was drawn in that band.
    const auto inkRows = [this](int top, int bottom) {
        int rows = 0;
        for (int y = top; y < bottom; ++y) {
            bool ink = false;
            for (int x = 62; x < 240 && !ink; ++x)
                ink = balloon.image().pixel(x, y) != qRgb(255, 0, 0);
            rows += ink;
        }
        return rows;
    };
    // The CR LF in the message starts a new line. "connected" then puts ink in rows 60 to 79 as
    // well as in rows 40 to 57.
    balloon.pShowBalloon(200, 150, &owner, QStringLiteral("Upload Error"),
                         QStringLiteral("Ensure that board is\r\nconnected"), false, 0, 0, false,
                         250, 90, false, 3);
    const int firstLine = inkRows(40, 58);
    const int secondLine = inkRows(60, 80);
    EXPECT_GT(firstLine, 0);
    EXPECT_GT(secondLine, 0) << "\"connected\" goes on its own line";
    // The same message without the line break leaves the lower band untouched. This shows the ink
    // in rows 60 to 79 came from the second line alone.
    balloon.pShowBalloon(200, 150, &owner, QStringLiteral("Upload Error"),
                         QStringLiteral("Ensure that board is"), false, 0, 0, false, 250, 90,
                         false, 3);
    EXPECT_EQ(inkRows(60, 80), 0);
}
