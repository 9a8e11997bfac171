// The frame on a real X display (the smoke test runs it under Xvfb): real pointer events from
// xdotool drag the title bar and the right edge. Elsewhere it is skipped.
#include "controls/art/ArtRegistry.h"
#include "controls/art/FrameSheets.h"
#include "controls/ui/frame/ctlFormStyle.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#include <functional>
#include <gtest/gtest.h>

namespace {

// Lets the window system and the frame's timer run for a while. Only this test waits: it
// watches a real display, where events arrive in their own time.
void runEventsFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs events until the condition holds, for at most `ms`.
bool runEventsUntil(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

bool pointer(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    QElapsedTimer clock;
    clock.start();
    while (xdotool.state() != QProcess::NotRunning && clock.elapsed() < 10000) {
        xdotool.waitForFinished(10);
        QCoreApplication::processEvents();
    }
    runEventsFor(150);
    return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

QStringList at(QPoint global) { return {"mousemove", QString::number(global.x()), QString::number(global.y())}; }

} // namespace

TEST(FrameOnX11, MovesByADragOnTheBarAndResizesAtTheRightEdge)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs a real X display";
    art::ArtRegistry art;
    art::addFrameSheets(art);
    QWidget host;
    host.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    host.setGeometry(100, 100, 704, 400);
    auto* frame = new ctlFormStyle(&host, art);
    frame->Client(&host);
    frame->uCaption("QV Coder");
    frame->uCaption2("Untitled");
    frame->uCaption2PosShift(270);
    frame->uMinimizeButton(true);
    frame->uMaximizeButton(true);
    frame->uResizable(true);
    frame->uStayOpenOnClose(true);
    host.show();
    frame->pRefresh();
    frame->pUpdateSizeLimits(362, 1800, 200, 1000);
    ASSERT_TRUE(runEventsUntil(
        [&] { return host.windowHandle() && host.windowHandle()->isExposed(); }, 10000));
    ASSERT_TRUE(runEventsUntil([&] { return host.geometry() == QRect(100, 100, 704, 400); }, 5000));

    const QPoint bar = host.geometry().topLeft() + QPoint(300, 10);
    ASSERT_TRUE(pointer(at(bar)));
    ASSERT_TRUE(pointer({"mousedown", "1"}));
    ASSERT_TRUE(pointer(at(bar + QPoint(40, 20))));
    ASSERT_TRUE(pointer(at(bar + QPoint(100, 50))));
    ASSERT_TRUE(pointer({"mouseup", "1"}));
    runEventsUntil([&] { return host.geometry().topLeft() == QPoint(200, 150); }, 5000);
    EXPECT_EQ(host.geometry().topLeft(), QPoint(200, 150));

    const QPoint edge = host.geometry().topLeft() + QPoint(704 - 2, 200);
    ASSERT_TRUE(pointer(at(edge)));
    runEventsUntil([&] { return host.cursor().shape() == Qt::SizeHorCursor; }, 5000);
    EXPECT_EQ(host.cursor().shape(), Qt::SizeHorCursor);
    ASSERT_TRUE(pointer({"mousedown", "1"}));
    ASSERT_TRUE(pointer(at(edge + QPoint(60, 0))));
    ASSERT_TRUE(pointer(at(edge + QPoint(120, 0))));
    ASSERT_TRUE(pointer({"mouseup", "1"}));
    runEventsUntil([&] { return host.geometry() == QRect(200, 150, 824, 400); }, 5000);
    EXPECT_EQ(host.geometry(), QRect(200, 150, 824, 400));
    EXPECT_EQ(frame->width(), 824);

    const QString shot = qEnvironmentVariable("QVC_SMOKE_SHOT");
    if (!shot.isEmpty())
        host.screen()->grabWindow(0).save(shot);
}
