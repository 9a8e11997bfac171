// The tool windows' and the launcher's frames on real (offscreen) frameless windows.
#include "controls/art/ArtRegistry.h"
#include "controls/art/FrameSheetIds.h"
#include "controls/art/FrameSheets.h"
#include "controls/ui/frame/FrameEdgeOverlay.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "controls/ui/frame/ctlFormStyleLoader.h"
#include "fakes/FakeClock.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// A frameless top-level host at (200, 150), shown, together with a registry holding the frame
// sheets; the frame under test is parented to the host.
struct Window {
    art::ArtRegistry art;
    QWidget host;

    Window(QSize size)
    {
        art::addFrameSheets(art);
        host.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        host.setGeometry(QRect(QPoint(200, 150), size));
        host.show();
    }
    // Sends a press and then a release at the same point, with no move beforehand.
    void click(QWidget* target, QPoint local)
    {
        const QPoint global = target->mapToGlobal(local);
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(local), QPointF(global), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        }
    }
};

} // namespace

TEST(ctlFormSmallStyle, DrawsTheLookOfItsCaptionAndHidesOnClose)
{
    Window w({300, 200});
    FakeClock clock;
    auto* frame = new ctlFormSmallStyle(&w.host, w.art, clock);
    frame->setProbeArt(true);
    frame->Client(&w.host);
    frame->uCaption("Upload Error");
    frame->uHideWhenClosed(true);
    frame->pRefresh();
    EXPECT_EQ(frame->geometry(), QRect(0, 0, 300, 21));
    // With probe art on, the drawn pixels can be traced back through probeCellAt to the sheet cell
    // they came from. Here the caption strip shows the error look and the close button.
    EXPECT_EQ(w.art.probeCellAt(QString(art::sheets::SmallTitleBars),
                                frame->titleImage().pixel(200, 1)),
              "errorMiddle");
    EXPECT_EQ(w.art.probeCellAt(QString(art::sheets::SmallClose), frame->titleImage().pixel(270, 10)),
              "close");
    const QImage edges = frame->edgeOverlay()->grab().toImage();
    EXPECT_EQ(w.art.probeCellAt(QString(art::sheets::SmallFrame), edges.pixel(1, 100)),
              "errorLeftStrip");
    // Because uHideWhenClosed is set, a click on the close button hides the host.
    w.click(frame, frame->closeButtonRect().center());
    EXPECT_FALSE(w.host.isVisible());
}

TEST(ctlFormStyleLoader, LaysOutTheLauncherWithKeyedCornersAndARoundShape)
{
    Window w({400, 300});
    auto* frame = new ctlFormStyleLoader(&w.host, w.art);
    frame->setProbeArt(true);
    frame->uClient(&w.host);
    frame->uCaption("");
    frame->uHelpButton(true);
    frame->uMinimizeButton(true);
    int closes = 0;
    QObject::connect(frame, &ctlFormStyleLoader::CloseRequest, [&] { ++closes; });
    // The launcher frame resizes its host to 560 by 357, whatever size the Window was made with.
    EXPECT_EQ(w.host.geometry(), QRect(0, 0, 560, 357));
    EXPECT_EQ(frame->geometry(), QRect(0, 0, 560, 28));
    // The mask leaves out the corner pixel but keeps the middle of the window, which gives the
    // round shape.
    EXPECT_FALSE(w.host.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(w.host.mask().contains(QPoint(280, 100)));
    const QImage& strip = frame->stripImage();
    EXPECT_EQ(w.art.probeCellAt(QString(art::sheets::BezelCorners), strip.pixel(5, 5)), "topLeft");
    EXPECT_EQ(w.art.probeCellAt(QString(art::sheets::LoaderFrameTop), strip.pixel(100, 5)), "tile");
    EXPECT_EQ(w.art.probeCellAt(QString(art::sheets::LoaderIcons), strip.pixel(20, 12)), "icon");
    const QPoint row = frame->controller().frame().rowPos;
    // A click 80 pixels into the button row emits CloseRequest exactly once.
    w.click(frame, row + QPoint(80, 5));
    EXPECT_EQ(closes, 1);
}
