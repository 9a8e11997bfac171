// The larger windows' frame without a widget: redraws and their events, moves, resizes, buttons,
// and the bar rendered from probe sheets.
#include "controls/art/ArtRegistry.h"
#include "controls/art/FrameSheetIds.h"
#include "controls/art/FrameSheets.h"
#include "controls/frame/FormStyleClient.h"
#include "controls/frame/FormStyleController.h"
#include "fakes/FakeFormHost.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Client that turns every callback into a line of text, so a whole sequence can be compared at
// once, and keeps the pacing timer's state.
class RecordingClient final : public FormStyleClient {
public:
    QStringList events;
    bool timer = false;
    int titleChanges = 0;

    void MenuShow() override { events << "MenuShow"; }
    void MenuHide() override { events << "MenuHide"; }
    void HelpShow() override { events << "HelpShow"; }
    void CloseRequest() override { events << "CloseRequest"; }
    void Resize(int w, int h) override { events << QString("Resize %1 %2").arg(w).arg(h); }
    void ResizeStart() override { events << "ResizeStart"; }
    void ResizeDone(int w, int h) override { events << QString("ResizeDone %1 %2").arg(w).arg(h); }
    void BackgroundDraw(int w, int h) override
    {
        events << QString("BackgroundDraw %1 %2").arg(w).arg(h);
    }
    void StayOnTopClick(bool on) override { events << QString("StayOnTopClick %1").arg(on); }
    void KeyDown(VirtualKey key, int shift) override
    {
        events << QString("KeyDown %1").arg(int(key));
    }
    void ViewScrollsEvent(int w, int h, int type) override
    {
        events << QString("ViewScrollsEvent %1 %2 %3").arg(w).arg(h).arg(type);
    }
    void PopUpMenuShow() override { events << "PopUpMenuShow"; }
    void frameDrawn(const FormStyleFrame&) override {}
    void titleChanged() override { ++titleChanges; }
    void setPacingTimer(bool running) override { timer = running; }
};

struct Fixture {
    FakeFormHost host;
    RecordingClient client;
    // The controller is declared last so the host and client it is built on exist first.
    FormStyleController frame{host, client};

    // The main window's set-up.
    void setUpMainWindow()
    {
        frame.Client();
        frame.uCaption("QV Coder");
        frame.uCaptionPosShift(-40);
        frame.uMenuButton(true);
        frame.uHelpButton(true);
        frame.uMinimizeButton(true);
        frame.uMaximizeButton(true);
        frame.uBorderPctBoxs(true);
        frame.uResizable(true);
        frame.uStayOpenOnClose(true);
        frame.pRefresh();
        frame.pUpdateSizeLimits(362, 1800, 200, 1000);
        // The set-up's own events are cleared, so each test sees only what its own steps raise.
        client.events.clear();
    }
    // A point of the bar on the screen.
    QPoint global(QPoint local) const { return host.rect.topLeft() + local; }
    // titleClick hovers first, as a real pointer would, so the button under it is hovered before
    // the press.
    void titleClick(QPoint local, Qt::MouseButton button = Qt::LeftButton)
    {
        frame.titleMouseMove(Qt::NoButton, local, global(local));
        frame.titleMouseDown(button, local, global(local));
        frame.titleMouseUp(button, local, global(local));
    }
};

} // namespace

TEST(FormStyleController, RefreshLaysOutTheBarAndRaisesItsEvents)
{
    Fixture f;
    f.frame.Client();
    f.frame.uStayOnTopButton(true);
    f.frame.pRefresh();
    // A refresh redraws the background at the host size and tells the scroll bars with type 1.
    EXPECT_EQ(f.client.events, QStringList({"BackgroundDraw 704 400", "ViewScrollsEvent 704 400 1"}));
    // Help and close only: a 67-pixel row.
    EXPECT_EQ(f.frame.frame().rowPos, QPoint(704 - 73, 0));
    // The stay-on-top button sits 32 pixels left of the row, and its check mark 14 further left
    // and 4 down: 704 - 105 and 704 - 119.
    EXPECT_EQ(f.frame.frame().stayOnTopPos, QPoint(704 - 105, 0));
    EXPECT_EQ(f.frame.frame().checkPos, QPoint(704 - 119, 4));
}

TEST(FormStyleController, AHostBelow28PixelsIsNotDrawn)
{
    Fixture f;
    // 27 pixels is below the least height drawn, so the refresh raises nothing.
    f.host.rect.setHeight(27);
    f.frame.Client();
    f.frame.pRefresh();
    EXPECT_TRUE(f.client.events.isEmpty());
}

TEST(FormStyleController, TheFirstCaptionAfterRefreshWaitsForTheNextRedraw)
{
    Fixture f;
    f.frame.Client();
    f.frame.pRefresh();
    f.client.events.clear();
    f.frame.uCaption("Terminal");
    // The first caption change after a refresh raises nothing; the second raises only a redraw.
    EXPECT_TRUE(f.client.events.isEmpty());
    f.frame.uCaption("Terminal 2");
    EXPECT_EQ(f.client.events, QStringList({"BackgroundDraw 704 400"})); // reason 2: no scroll event
}

TEST(FormStyleController, CaptionsSitWhereTheirShiftsSay)
{
    Fixture f;
    f.setUpMainWindow();
    // The menu button covers 21..69; with it on, the shift of -40 would start the caption on it.
    EXPECT_EQ(f.frame.captions().first.pos, QPoint(70, 3));
    Fixture mac;
    mac.frame.Client();
    mac.frame.uSkin(2);
    mac.frame.uCaption2PosShift(270);
    mac.frame.pRefresh();
    EXPECT_TRUE(mac.frame.captions().first.centred);
    // The first caption is centred on 352, half of 704, and the second sits at its shift of 270.
    // In this skin the caption colour is 0x505050.
    EXPECT_EQ(mac.frame.captions().first.pos, QPoint(352, 3));
    EXPECT_EQ(mac.frame.captions().second.pos, QPoint(270, 3));
    EXPECT_EQ(mac.frame.captions().first.color, Color(0x505050));
}

TEST(FormStyleController, TheCaptionStartsAfterTheMenuButtonWhateverItsShift)
{
    const struct {
        bool menuButton;
        int shift;
        int captionX;
    } cases[] = {
        {true, -40, 70}, // the main window: the button ends at 70
        {true, 0, 70},   {true, 12, 82}, {false, 0, 28}, {false, 60, 88}, {false, -10, 18},
    };
    // Without the menu button the caption sits at 28 plus the shift (60 gives 88, -10 gives 18).
    // With the button it never starts before 70, and a positive shift counts from there, so 12
    // gives 82.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu " << c.menuButton << " shift " << c.shift);
        Fixture f;
        f.frame.Client();
        f.frame.uCaption("QV Coder");
        f.frame.uCaptionPosShift(c.shift);
        f.frame.uMenuButton(c.menuButton);
        f.frame.pRefresh();
        EXPECT_EQ(f.frame.captions().first.pos, QPoint(c.captionX, 3));
    }
}

TEST(FormStyleController, DeactivationOfAVisibleHostOnlyTellsTheScrollBars)
{
    Fixture f;
    f.setUpMainWindow();
    f.frame.hostDeactivated();
    // A visible host losing focus keeps the active look and only tells the scroll bars, with type
    // 4 and a zero size.
    EXPECT_EQ(f.client.events, QStringList({"ViewScrollsEvent 0 0 4"}));
    EXPECT_TRUE(f.frame.activeLook());
    f.client.events.clear();
    f.host.visible = false;
    f.frame.hostDeactivated();
    // A hidden host's deactivation redraws in the inactive look and sends type 3.
    EXPECT_EQ(f.client.events, QStringList({"BackgroundDraw 704 400", "ViewScrollsEvent 704 400 3"}));
    EXPECT_FALSE(f.frame.activeLook());
}

TEST(FormStyleController, AnEdgeDragResizesPacedAndEndsWhereThePointerLetGo)
{
    Fixture f;
    f.setUpMainWindow();
    const QPoint press(802, 300); // right band of the host at 100,100 704 x 400
    // The host's own mouse down on the right band hides the menu and starts the resize.
    f.frame.hostMouseDown(Qt::LeftButton, press);
    f.frame.hostMouseMove(Qt::LeftButton, press + QPoint(50, 0));
    // Moving with the button held starts the pacing timer; the size changes only on ticks.
    EXPECT_TRUE(f.client.timer);
    // The tick reads the pointer from the host, so the fake cursor must match the last move.
    f.host.cursor = press + QPoint(50, 0);
    f.frame.tick();
    f.frame.tick(); // nothing changed since
    f.frame.hostMouseMove(Qt::LeftButton, press + QPoint(90, 0));
    // The release applies the last move without waiting for a tick, then ends with ResizeDone.
    f.frame.hostMouseUp(Qt::LeftButton, press + QPoint(90, 0));
    // Each applied size raises a redraw, a scroll event of type 2 and Resize, in that order.
    EXPECT_EQ(f.client.events,
              QStringList({"MenuHide", "ResizeStart", "BackgroundDraw 754 400",
                           "ViewScrollsEvent 754 400 2", "Resize 754 400", "BackgroundDraw 794 400",
                           "ViewScrollsEvent 794 400 2", "Resize 794 400", "ResizeDone 794 400"}));
    EXPECT_EQ(f.host.rect, QRect(100, 100, 794, 400));
}

TEST(FormStyleController, ATitleDragMovesTheHostByTheCursorMovement)
{
    Fixture f;
    f.setUpMainWindow();
    const QPoint local(300, 10);
    f.frame.titleMouseDown(Qt::LeftButton, local, f.global(local));
    f.frame.titleMouseMove(Qt::LeftButton, local, QPoint(40, 50));
    EXPECT_EQ(f.host.rect.topLeft(), QPoint(40 - 300, 50 - 10)); // off the screen is allowed
    f.frame.titleMouseUp(Qt::LeftButton, local, QPoint(40, 50));
    // The move raises no resize events; only the MenuHide of the press is logged.
    EXPECT_EQ(f.client.events, QStringList({"MenuHide"}));
}

TEST(FormStyleController, APressInTheTopBandWithoutTopResizeChangesNothing)
{
    Fixture f;
    f.setUpMainWindow();
    const QPoint local(300, 2);
    // y 2 is in the top band, so the press starts a resize. Without top resize nothing moves, and
    // ResizeDone reports the unchanged size.
    f.frame.titleMouseDown(Qt::LeftButton, local, f.global(local));
    f.frame.titleMouseMove(Qt::LeftButton, local + QPoint(0, -30), f.global(local) + QPoint(0, -30));
    f.frame.titleMouseUp(Qt::LeftButton, local, f.global(local) + QPoint(0, -30));
    EXPECT_EQ(f.client.events, QStringList({"MenuHide", "ResizeStart", "ResizeDone 704 400"}));
    EXPECT_EQ(f.host.rect, QRect(100, 100, 704, 400));
}

TEST(FormStyleController, TheTerminalResizesByTheTopOfItsBar)
{
    Fixture f;
    f.setUpMainWindow();
    f.frame.uAllowTopResize(true);
    const QPoint local(300, 2);
    f.frame.titleMouseDown(Qt::LeftButton, local, f.global(local));
    f.frame.titleMouseMove(Qt::LeftButton, local, f.global(local) + QPoint(0, -30));
    f.frame.titleMouseUp(Qt::LeftButton, local, f.global(local) + QPoint(0, -30));
    // With top resize on, dragging the top up 30 moves y to 70 and grows the height to 430,
    // keeping the bottom at 500.
    EXPECT_EQ(f.host.rect, QRect(100, 70, 704, 430));
}

TEST(FormStyleController, RightClickOnTheBarAsksForTheMenu)
{
    Fixture f;
    f.setUpMainWindow();
    f.titleClick({300, 10}, Qt::RightButton);
    // A right click on the bar away from the buttons hides the menu and asks for the popup menu.
    EXPECT_EQ(f.client.events, QStringList({"MenuHide", "PopUpMenuShow"}));
    f.client.events.clear();
    f.titleClick({30, 10}); // the menu button
    // Clicking the menu button raises only MenuShow.
    EXPECT_EQ(f.client.events, QStringList({"MenuShow"}));
}

TEST(FormStyleController, CaptionButtonsRunTheirActions)
{
    Fixture f;
    f.setUpMainWindow();
    // The offsets into the row follow its hit edges: +10 is help, +30 minimize, +60 maximize and
    // +100 close.
    const int row = f.frame.frame().rowPos.x(); // help, minimize, maximize, close
    f.titleClick({row + 10, 8});
    f.titleClick({row + 100, 8});
    EXPECT_EQ(f.client.events, QStringList({"HelpShow", "CloseRequest"}));
    EXPECT_TRUE(f.host.log.isEmpty()); // the main window stays open on close
    f.titleClick({row + 30, 8});
    EXPECT_EQ(f.host.log, QStringList({"minimize"}));
    // Minimizing sets windowState to 2.
    EXPECT_EQ(f.frame.windowState(), 2);
}

TEST(FormStyleController, CloseHidesUnloadsOrStaysOpen)
{
    const std::tuple<bool, bool, QStringList> cases[] = {
        {false, false, {"unload"}}, {true, false, {"hide"}}, {true, true, {}}};
    for (const auto& [hide, stayOpen, log] : cases) {
        Fixture f;
        f.frame.Client();
        f.frame.uHideWhenClosed(hide);
        f.frame.uStayOpenOnClose(stayOpen);
        f.frame.pRefresh();
        // With help and close only, the row starts at 704 - 73, and +50 is past x 50, on the close
        // button.
        f.titleClick({704 - 73 + 50, 8});
        EXPECT_EQ(f.host.log, log);
        EXPECT_EQ(f.frame.windowState(), stayOpen ? 1 : 0);
    }
}

TEST(FormStyleController, MaximizeThenRestoreReturnsToTheExactRectangle)
{
    Fixture f;
    f.setUpMainWindow();
    const int maximize = f.frame.frame().rowPos.x() + 60;
    f.titleClick({maximize, 8});
    // Maximize fills the work area and sets windowState to 3.
    EXPECT_EQ(f.host.rect, f.host.work);
    EXPECT_EQ(f.frame.windowState(), 3);
    EXPECT_TRUE(f.frame.titleBlits().size() > 0);
    // The row position is read again because maximizing changed the bar width and so moved the
    // row.
    f.titleClick({f.frame.frame().rowPos.x() + 60, 8});
    // The second click restores the rect held before maximizing and raises Resize with its size.
    EXPECT_EQ(f.host.rect, QRect(100, 100, 704, 400));
    EXPECT_EQ(f.client.events.last(), "Resize 704 400");
}

TEST(FormStyleController, PressingCloseAndReleasingOnMinimizeRunsNothing)
{
    Fixture f;
    f.setUpMainWindow();
    const int row = f.frame.frame().rowPos.x();
    // Pressing a caption button raises nothing by itself, not even MenuHide.
    f.frame.titleMouseDown(Qt::LeftButton, {row + 100, 8}, {});
    f.frame.titleMouseMove(Qt::LeftButton, {row + 30, 8}, {});
    f.frame.titleMouseUp(Qt::LeftButton, {row + 30, 8}, {});
    // Sliding to another button cancels the press, so the release runs nothing, as in the row's
    // own rules.
    EXPECT_TRUE(f.client.events.isEmpty());
    EXPECT_TRUE(f.host.log.isEmpty());
}

TEST(FormStyleController, ARefusedSizeIsRetriedWithTheLimitRaised)
{
    Fixture f;
    f.host.maximum = {1280, 1024};
    f.setUpMainWindow();
    f.frame.pUpdatePosSize(0, 0, 1700, 900, true);
    // The host refuses 1700 wide, past its 1280 maximum, so the controller tries again with the
    // limit raised, as the second logged move shows.
    EXPECT_EQ(f.host.log, QStringList({"move 0,0 1700x900", "move 0,0 1700x900 raised"}));
    EXPECT_EQ(f.host.rect.size(), QSize(1400, 900)); // the retry raises the limit to 1400 x 1000
    // sizeSubclass() reports true after the retry, and the next request of 1700 goes through in
    // full, within WidthMax 1800.
    EXPECT_TRUE(f.frame.sizeSubclass());
    f.frame.pUpdatePosSize(0, 0, 1700, 900, true); // from now on up to WidthMax, 1800
    EXPECT_EQ(f.host.rect.size(), QSize(1700, 900));
}

TEST(FormStyleController, TheStayOnTopButtonTogglesAndTells)
{
    Fixture f;
    f.frame.Client();
    f.frame.uStayOnTopButton(true);
    f.frame.pRefresh();
    // A click inside the stay-on-top button turns it on: the client hears StayOnTopClick 1 and the
    // host goes topmost.
    f.titleClick(f.frame.frame().stayOnTopPos + QPoint(10, 10));
    EXPECT_EQ(f.client.events.last(), "StayOnTopClick 1");
    EXPECT_EQ(f.host.topmost, true);
    f.host.visible = false;
    f.frame.uStayOnTop(false); // a hidden host is left as it is
    EXPECT_EQ(f.host.topmost, true);
}

namespace {

// The bar rendered from probe sheets: the name of the cell at each place.
struct ProbeBar {
    art::ArtRegistry art;
    QImage image;

    // Paints the controller's title blits, with the probe flag set, into a black image one bar
    // high and as wide as the frame, so cellAt can name the cell at any pixel.
    explicit ProbeBar(const FormStyleController& frame)
    {
        art::addFrameSheets(art);
        image = QImage(frame.frame().width, 21, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        paintBlits(painter, frame.titleBlits(), art, true);
    }
    // Names the cell of the given sheet whose probe colour matches the pixel at x,y.
    QString cellAt(const char* sheet, int x, int y) const
    {
        return art.probeCellAt(QString(sheet), image.pixel(x, y));
    }
};

} // namespace

TEST(FormStyleController, ProbeBarShowsEachPieceInPlaceForEachButtonState)
{
    Fixture f;
    f.setUpMainWindow();
    const int row = f.frame.frame().rowPos.x();
    {
        const ProbeBar bar(f.frame);
        // In the normal active state the bar shows its caps and band, the icon at the far left and
        // the menu picture's first image.
        EXPECT_EQ(bar.cellAt(art::sheets::TitleBarWin, 2, 20), "leftCap");
        EXPECT_EQ(bar.cellAt(art::sheets::TitleBarWin, 400, 20), "band");
        EXPECT_EQ(bar.cellAt(art::sheets::TitleBarWin, 702, 20), "rightCap");
        EXPECT_EQ(bar.cellAt(art::sheets::Icon, 5, 10), "icon");
        EXPECT_EQ(bar.cellAt(art::sheets::MenuPic, 40, 10), "image0");
        // With nothing hovered every button piece shows cell1, as in the row's own cell table.
        EXPECT_EQ(bar.cellAt(art::sheets::ButtonLeft, row + 4, 9), "cell1");
        EXPECT_EQ(bar.cellAt("ctlFormStyle/imgButtonMidSection0", row + 12, 9), "cell1");
        EXPECT_EQ(bar.cellAt("ctlFormStyle/imgButtonMidSection3", row + 90, 9), "cell1");
        EXPECT_EQ(bar.cellAt(art::sheets::ButtonRight, row + 108, 9), "cell1");
    }
    f.frame.titleMouseMove(Qt::NoButton, {row + 90, 8}, {}); // close hovered
    {
        const ProbeBar bar(f.frame);
        // Hovering close moves its middle to cell3, the junction to its left to cell9 and the
        // right cap to cell6. Each is one above the inactive hovered cells 2, 8 and 5.
        EXPECT_EQ(bar.cellAt("ctlFormStyle/imgButtonMidSection3", row + 90, 9), "cell3");
        EXPECT_EQ(bar.cellAt(art::sheets::ButtonInterSection, row + 70, 9), "cell9");
        EXPECT_EQ(bar.cellAt(art::sheets::ButtonRight, row + 108, 9), "cell6");
    }
    f.frame.titleMouseDown(Qt::LeftButton, {row + 90, 8}, {});
    // The pointer leaves the pressed close button for the menu button, whose picture switches to
    // its second image.
    f.frame.titleMouseMove(Qt::NoButton, {40, 8}, {}); // onto the menu button
    {
        const ProbeBar bar(f.frame);
        EXPECT_EQ(bar.cellAt(art::sheets::MenuPic, 40, 10), "image1");
    }
}

TEST(FormStyleController, ProbeBarOfTheMacLikeSkin)
{
    Fixture f;
    f.frame.Client();
    f.frame.uSkin(2);
    f.frame.uMinimizeButton(true);
    f.frame.pRefresh();
    // In this skin the buttons start at x 5, and x 15 hovers the first one.
    f.frame.titleMouseMove(Qt::NoButton, {5 + 10, 8}, {}); // first button hovered
    const ProbeBar bar(f.frame);
    EXPECT_EQ(bar.cellAt(art::sheets::MacFrame, 3, 10), "titleLeft");
    EXPECT_EQ(bar.cellAt(art::sheets::MacFrame, 300, 10), "titleBand");
    EXPECT_EQ(bar.cellAt(art::sheets::MacButtons, 5 + 11, 10), "firstHover");
    EXPECT_EQ(bar.cellAt(art::sheets::MacButtons, 5 + 2, 10), "first");
    EXPECT_EQ(bar.cellAt(art::sheets::MacButtons, 5 + 30, 10), "second");
    // The right end of the bar, 30 pixels from its edge, draws from the right cell.
    EXPECT_EQ(bar.cellAt(art::sheets::MacButtons, 704 - 30 + 10, 10), "right");
    // A release over the first button of this skin raises CloseRequest.
    f.frame.titleMouseUp(Qt::LeftButton, {15, 8}, {});
    EXPECT_EQ(f.client.events.last(), "CloseRequest");
}
