// The larger windows' frame on a real (offscreen) frameless window: the bar it paints, the edges
// it lays over the host, and moving and resizing through mouse events.
#include "controls/art/ArtRegistry.h"
#include "controls/art/FrameSheetIds.h"
#include "controls/art/FrameSheets.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/frame/FrameEdgeOverlay.h"
#include "controls/ui/frame/ctlFormStyle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

struct FramedWindow {
    art::ArtRegistry art;
    QWidget host;
    ctlFormStyle* frame = nullptr;
    QPoint cursor;

    FramedWindow()
    {
        art::addFrameSheets(art);
        host.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        host.setGeometry(100, 100, 704, 400);
        host.show();
        frame = new ctlFormStyle(&host, art);
        frame->setCursorSource([this] { return cursor; });
        frame->setProbeArt(true);
        frame->Client(&host);
        frame->uCaption("QV Coder");
        frame->uMenuButton(true);
        frame->uMinimizeButton(true);
        frame->uMaximizeButton(true);
        frame->uBorderPctBoxs(true);
        frame->uUseBotRightPctBox(true);
        frame->uResizable(true);
        frame->pRefresh();
        frame->pUpdateSizeLimits(362, 1800, 200, 1000);
    }

    // Sends a mouse event at a screen point to a widget of the window.
    void send(QWidget* target, QEvent::Type type, QPoint global, Qt::MouseButton button,
              Qt::MouseButtons buttons)
    {
        cursor = global;
        QMouseEvent event(type, QPointF(target->mapFromGlobal(global)), QPointF(global), button,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    void click(QPoint local)
    {
        const QPoint global = frame->mapToGlobal(local);
        send(frame, QEvent::MouseMove, global, Qt::NoButton, Qt::NoButton);
        send(frame, QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton);
        send(frame, QEvent::MouseButtonRelease, global, Qt::LeftButton, Qt::NoButton);
    }

    QString probeAt(const char* sheet, QPoint local) const
    {
        return art.probeCellAt(QString(sheet), frame->titleImage().pixel(local));
    }
};

} // namespace

TEST(ctlFormStyle, PaintsItsBarAcrossTheHostAndItsEdgesOverIt)
{
    FramedWindow w;
    EXPECT_EQ(w.frame->geometry(), QRect(0, 0, 704, 21));
    EXPECT_EQ(w.probeAt(art::sheets::TitleBarWin, {704 - 2, 20}), "rightCap");
    EXPECT_EQ(w.probeAt(art::sheets::MenuPic, {60, 18}), "image0");
    const int row = 704 - 113 - 6;
    EXPECT_EQ(w.probeAt("ctlFormStyle/imgButtonMidSection2", {row + 9 + 12 + 11 + 12 + 11 + 5, 9}),
              "cell1");
    FrameEdgeOverlay* edges = w.frame->edgeOverlay();
    ASSERT_NE(edges, nullptr);
    EXPECT_TRUE(edges->isVisible());
    EXPECT_TRUE(edges->mask().contains(QPoint(1, 200)));    // left strip
    EXPECT_TRUE(edges->mask().contains(QPoint(702, 200)));  // right strip
    EXPECT_TRUE(edges->mask().contains(QPoint(300, 398)));  // bottom
    EXPECT_TRUE(edges->mask().contains(QPoint(704 - 12, 400 - 30))); // grip box
    EXPECT_FALSE(edges->mask().contains(QPoint(300, 200))); // the content stays the host's
    const QImage shot = edges->grab().toImage();
    EXPECT_EQ(w.art.probeCellAt(QString(art::sheets::FrameWin), shot.pixel(1, 200)), "leftStrip");
    EXPECT_EQ(w.art.probeCellAt(QString(art::sheets::FrameWin), shot.pixel(300, 398)), "bottomBand");
}

TEST(ctlFormStyle, TheHostMovesByADragOnTheBar)
{
    FramedWindow w;
    const QPoint start = w.frame->mapToGlobal(QPoint(300, 10));
    w.send(w.frame, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    w.send(w.frame, QEvent::MouseMove, start + QPoint(-180, 40), Qt::NoButton, Qt::LeftButton);
    w.send(w.frame, QEvent::MouseButtonRelease, start + QPoint(-180, 40), Qt::LeftButton,
           Qt::NoButton);
    EXPECT_EQ(w.host.geometry(), QRect(-80, 140, 704, 400));
}

// A window manager that keeps windows on the screen answers a move past its edge with the place
// the window already had, and Qt leaves the widget's geometry at the place asked for. The next
// drag starts where the window really stands, and reaches it also at that stale place.
TEST(ctlFormStyle, ADragStartsWhereTheWindowManagerKeptTheHost)
{
    struct Case {
        int drag;        // the pointer's way across in the second drag
        int expectedX;   // where the host then stands
    };
    for (const Case& c : {Case{-300, 266}, Case{134, 700}}) {
        SCOPED_TRACE(c.drag);
        FramedWindow w;
        const auto dragBar = [&w](int dx) {
            const QPoint start = w.frame->mapToGlobal(QPoint(300, 10));
            w.send(w.frame, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
            w.send(w.frame, QEvent::MouseMove, start + QPoint(dx, 0), Qt::NoButton,
                   Qt::LeftButton);
            w.send(w.frame, QEvent::MouseButtonRelease, start + QPoint(dx, 0), Qt::LeftButton,
                   Qt::NoButton);
        };
        dragBar(600);
        ASSERT_EQ(w.host.geometry().topLeft(), QPoint(700, 100));
        // The window manager's answer: the window stays against the edge at 566.
        w.host.windowHandle()->setPosition(566, 100);
        dragBar(c.drag);
        EXPECT_EQ(windowPlace(w.host).topLeft(), QPoint(c.expectedX, 100));
        EXPECT_EQ(w.host.windowHandle()->position(), QPoint(c.expectedX, 100));
    }
}

TEST(ctlFormStyle, TheRightEdgeResizesAtTheTicksAndOnRelease)
{
    FramedWindow w;
    int started = 0;
    std::vector<int> resized;
    std::vector<int> done;
    QObject::connect(w.frame, &ctlFormStyle::ResizeStart, [&] { ++started; });
    QObject::connect(w.frame, &ctlFormStyle::Resize, [&](int width, int) { resized.push_back(width); });
    QObject::connect(w.frame, &ctlFormStyle::ResizeDone, [&](int width, int) { done.push_back(width); });
    QWidget* edges = w.frame->edgeOverlay();
    const QPoint press(100 + 702, 100 + 200);
    w.send(edges, QEvent::MouseMove, press, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(w.host.cursor().shape(), Qt::SizeHorCursor);
    w.send(edges, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    w.send(edges, QEvent::MouseMove, press + QPoint(60, 0), Qt::NoButton, Qt::LeftButton);
    w.frame->Timer1_Timer();
    EXPECT_EQ(w.host.width(), 764);
    w.send(edges, QEvent::MouseMove, press + QPoint(2000, 0), Qt::NoButton, Qt::LeftButton);
    w.send(edges, QEvent::MouseButtonRelease, press + QPoint(2000, 0), Qt::LeftButton,
           Qt::NoButton);
    EXPECT_EQ(w.host.width(), 1800); // WidthMax; the last movement came before any tick
    EXPECT_EQ(started, 1);
    EXPECT_EQ(resized, (std::vector<int>{764, 1800}));
    EXPECT_EQ(done, (std::vector<int>{1800}));
    EXPECT_EQ(w.frame->width(), 1800); // the bar follows the host
}

TEST(ctlFormStyle, CaptionButtonsAndKeysBecomeSignals)
{
    FramedWindow w;
    int help = 0;
    int close = 0;
    std::vector<std::pair<int, int>> keys;
    QObject::connect(w.frame, &ctlFormStyle::HelpShow, [&] { ++help; });
    QObject::connect(w.frame, &ctlFormStyle::CloseRequest, [&] { ++close; });
    QObject::connect(w.frame, &ctlFormStyle::KeyDown,
                     [&](VirtualKey key, int shift) { keys.emplace_back(int(key), shift); });
    const int row = 704 - 113 - 6;
    w.click({row + 10, 8});
    EXPECT_EQ(help, 1);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A");
    QApplication::sendEvent(w.frame, &key);
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{65, 1}}));
    w.click({row + 100, 8});
    EXPECT_EQ(close, 1);
}
