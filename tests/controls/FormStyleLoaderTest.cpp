// The launcher's frame: tiles and corners, the rounded shape, the row, drags with docking.
#include "controls/art/FrameSheetIds.h"
#include "controls/frame/FormStyleLoaderController.h"
#include "fakes/FakeFormHost.h"

#include <gtest/gtest.h>

namespace {

// Records each client callback as text in call order, so a test can compare the whole sequence at
// once; frameLaidOut and stripChanged record nothing, so layout notices never appear in the event
// lists.
class RecordingClient final : public FormStyleLoaderClient {
public:
    QStringList events;
    void MenuShow() override { events << "MenuShow"; }
    void MenuHide() override { events << "MenuHide"; }
    void HelpShow() override { events << "HelpShow"; }
    void CloseRequest() override { events << "CloseRequest"; }
    void Resize(int w, int h) override { events << QString("Resize %1 %2").arg(w).arg(h); }
    void BackgroundDraw(int w, int h) override
    {
        events << QString("BackgroundDraw %1 %2").arg(w).arg(h);
    }
    void MouseDownRight() override { events << "MouseDownRight"; }
    void frameLaidOut(const LoaderFrame&) override {}
    void stripChanged() override {}
};

// Members are built in declaration order, so host and client exist before frame is handed
// references to them; reordering these fields would pass unbuilt objects to the controller.
struct Fixture {
    FakeFormHost host;
    RecordingClient client;
    FormStyleLoaderController frame{host, client};

    // The launcher's set-up.
    void setUpLauncher()
    {
        frame.uClient();
        frame.uCaption("Quorvane");
        frame.uFormDrag(true);
        frame.uMenuButton(false);
        frame.uHelpButton(true);
        frame.uMinimizeButton(true);
        frame.hostActivated(); // the launcher is shown
        // Clearing last means the events raised during set-up, such as those from hostActivated,
        // never show up in a test's expectations.
        client.events.clear();
    }
    void click(QPoint local)
    {
        // The pointer is moved onto the spot before the press, as a real pointer would be, so a
        // click is a full move, down and up at one point.
        frame.stripMouseMove(Qt::NoButton, local, {});
        frame.stripMouseDown(Qt::LeftButton, local, {});
        frame.stripMouseUp(Qt::LeftButton, local, {});
    }
};

int countOf(const BlitList& blits, const char* sheet)
{
    return int(std::count_if(blits.begin(), blits.end(),
                             [sheet](const Blit& b) { return b.sheet == sheet; }));
}

} // namespace

TEST(FormStyleLoader, TheLayoutGivesTheHostItsRectangleShapeAndTiles)
{
    Fixture f;
    f.setUpLauncher();
    // After set-up the host gets a 560 by 357 rectangle at the origin, which the tile counts below
    // are checked against: 15 tiles across and 9 down.
    EXPECT_EQ(f.host.rect, QRect(0, 0, 560, 357));
    EXPECT_EQ(loaderTopTiles(560), 15);
    EXPECT_EQ(loaderSideTiles(357), 9);
    const LoaderFrame& frame = f.frame.frame();
    EXPECT_EQ(countOf(frame.strip, art::sheets::LoaderFrameTop), 15);
    EXPECT_EQ(countOf(frame.edges, art::sheets::LoaderFrameLeft), 9);
    EXPECT_EQ(countOf(frame.edges, art::sheets::LoaderFrameBottom), 15);
    // The last edge blit is the bottom-right corner, 33 pixels square: 560 - 33 = 527 and 357 - 33
    // = 324, drawn keyed.
    EXPECT_EQ(frame.edges.back().target, QRect(560 - 33, 357 - 33, 33, 33));
    EXPECT_TRUE(frame.edges.back().keyed);
    EXPECT_EQ(f.frame.row().width(), 90);
    // The 90-pixel row sits 14 pixels in from the right edge and 6 down: 560 - 14 - 90 = 456.
    EXPECT_EQ(frame.rowPos, QPoint(560 - 14 - 90, 6));
    EXPECT_TRUE(f.host.shape.contains(QPoint(280, 0)));
    EXPECT_TRUE(f.host.shape.contains(QPoint(280, 178)));
    EXPECT_TRUE(f.host.shape.contains(QPoint(559, 178)));
    // The shape holds the top edge, the middle and the right edge's middle, but not the
    // rounded-off corners at (0, 0) and (559, 356), nor x = 560, one past the width.
    EXPECT_FALSE(f.host.shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(f.host.shape.contains(QPoint(559, 356)));
    EXPECT_FALSE(f.host.shape.contains(QPoint(560, 178)));
}

TEST(FormStyleLoader, SizesAreClampedAndALowHostIsNotLaidOut)
{
    Fixture f;
    // A request of 400 by 900 ends as 520 by 750, so the width is raised and the height lowered;
    // the client hears BackgroundDraw before Resize.
    f.frame.pUpdateSize(400, 900);
    EXPECT_EQ(f.frame.storedRect().size(), QSize(520, 750));
    EXPECT_EQ(f.client.events, QStringList({"BackgroundDraw 520 750", "Resize 520 750"}));
    Fixture low;
    // With a host no taller than 90, the same request produces no events at all.
    low.host.maximum = {1000, 90};
    low.frame.pUpdateSize(600, 300);
    EXPECT_TRUE(low.client.events.isEmpty());
}

TEST(FormStyleLoader, RowButtonsHelpMinimizeAndClose)
{
    Fixture f;
    f.setUpLauncher();
    const QPoint row = f.frame.frame().rowPos;
    // Help is at +10, close at +89 and minimize at +30 within the row; minimize goes to the host's
    // log, not to the client.
    f.click(row + QPoint(10, 5));
    f.click(row + QPoint(89, 5)); // past the close button's hit edge still counts as close
    f.click(row + QPoint(30, 5));
    EXPECT_EQ(f.client.events, QStringList({"HelpShow", "CloseRequest"}));
    EXPECT_EQ(f.host.log.last(), "minimize");
    f.client.events.clear();
    // Pressing on help and releasing on minimize fires neither, and leaves button 1 showing the
    // hover state.
    f.frame.stripMouseDown(Qt::LeftButton, row + QPoint(10, 5), {});
    f.frame.stripMouseMove(Qt::LeftButton, row + QPoint(30, 5), {});
    f.frame.stripMouseUp(Qt::LeftButton, row + QPoint(30, 5), {});
    EXPECT_TRUE(f.client.events.isEmpty());
    EXPECT_EQ(f.frame.row().button(1).state, CaptionButtonState::Hovered);
}

TEST(FormStyleLoader, DragsByStripAndSurfaceStayAfterActivation)
{
    Fixture f;
    f.setUpLauncher();
    // The strip drag follows the global point: from (100, 10) to (300, 210) is a shift of (200,
    // 200) from the origin.
    f.frame.stripMouseDown(Qt::LeftButton, {100, 10}, {100, 10});
    f.frame.stripMouseMove(Qt::LeftButton, {100, 10}, {300, 210});
    f.frame.stripMouseUp(Qt::LeftButton, {100, 10}, {300, 210});
    EXPECT_EQ(f.host.rect.topLeft(), QPoint(200, 200));
    // A drag on the surface uses the single point it is given: (400, 400) to (380, 420) moves the
    // window by (-20, +20) to (180, 220).
    f.frame.hostMouseDown(Qt::LeftButton, {400, 400});
    f.frame.hostMouseMove({380, 420});
    f.frame.hostMouseUp();
    EXPECT_EQ(f.host.rect.topLeft(), QPoint(180, 220));
    // Activating again keeps the dragged position and the 560 by 357 size.
    f.frame.hostActivated();
    EXPECT_EQ(f.host.rect, QRect(180, 220, 560, 357));
    // A right press on the surface is passed to the client rather than starting a drag.
    f.frame.hostMouseDown(Qt::RightButton, {400, 400});
    EXPECT_EQ(f.client.events.last(), "MouseDownRight");
}

TEST(FormStyleLoader, DockingSnapsToTheDesktopEdges)
{
    Fixture f;
    f.setUpLauncher();
    f.frame.uScreenDocking(true);
    f.frame.stripMouseDown(Qt::LeftButton, {100, 10}, {100, 10});
    // Moving to (106, 60) would put the left edge at 6, which snaps to 0, while the top at 50 is
    // left alone.
    f.frame.stripMouseMove(Qt::LeftButton, {100, 10}, {106, 60});
    EXPECT_EQ(f.host.rect.topLeft(), QPoint(0, 50));
    // Here the right edge would end 4 pixels short of the 1280-wide desktop (x = 716); it snaps to
    // 1280 - 560 = 720.
    f.frame.stripMouseMove(Qt::LeftButton, {100, 10}, {100 + 1280 - 560 - 4, 60});
    EXPECT_EQ(f.host.rect.topLeft(), QPoint(1280 - 560, 50));
}
