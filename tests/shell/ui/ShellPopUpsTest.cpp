// The run's one balloon, help pop-up and colour picker behind the main window's openers, and the
// upload-error balloon that a failed upload queues.
#include "controls/ui/frmColorPicker.h"
#include "controls/ui/frmHelpPopup.h"
#include "controls/ui/frmPopUpBalloon.h"
#include "shell/settings/modIniFileQV.h"
#include "shell/ui/ShellContextParts.h"
#include "shell/ui/ShellPopUps.h"
#include "shell/ui/frmMain.h"

#include "fakes/FakeClipboard.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeTextMeasure.h"
#include "fakes/RecordingMainWindowHost.h"

#include <QFontMetrics>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Adds the pop-ups to the shared shell parts. The clipboard and the measure are declared before
// popUps, so they exist when it is built.
struct ShellPopUpsTest : ::testing::Test, ShellContextParts {
    ShellPopUpsTest()
    {
        // Set before attach, so attach chains its own closing after this earlier entry; the first
        // test checks that order through the log.
        context.windows.unloadAll = [this] { log.add("EarlierUnload"); };
        popUps.attach(context.windows);
    }

    FakeClipboard clipboard;
    FakeTextMeasure measure;
    ShellPopUps popUps{clock, clipboard, measure};
};

} // namespace

TEST_F(ShellPopUpsTest, OpenersReuseOneWindowEachAndTheCloseSequenceChains)
{
    QWidget owner;
    owner.setGeometry(100, 100, 400, 300);
    owner.show();
    // The balloon is placed at 200,150 and sized 300 by 90, as the geometry check below shows
    // after the second call.
    context.windows.showBalloon(&owner, 200, 150, "Error", "first", 5, 300, 90, 3);
    frmPopUpBalloon* balloon = &popUps.balloon();
    // A second call reuses the same balloon and only replaces its message and geometry.
    context.windows.showBalloon(&owner, 210, 160, "Error", "second", 5, 300, 90, 3);
    EXPECT_EQ(&popUps.balloon(), balloon);
    EXPECT_EQ(balloon->model().message(), "second");
    EXPECT_EQ(balloon->geometry(), QRect(210, 160, 300, 90));

    // The picker opens showing white for this call.
    context.windows.showColorPicker(&owner, 200, 50, false, -1);
    EXPECT_TRUE(popUps.colorPicker().isVisible());
    EXPECT_EQ(popUps.colorPicker().model().code(), "#FFFFFF");
    QString text = "Some help";
    int longest = 9, lines = 1;
    // Shown directly, not through an opener. The test only needs it visible before the close
    // sequence.
    popUps.helpPopup().pUpdateAndShow(20, 10, "Help:  Find", text, longest, lines, &owner);
    EXPECT_TRUE(popUps.helpPopup().isVisible());

    // Runs the earlier entry once, then hides the help and the picker. The picker's open flag and
    // the balloon are left as they were.
    context.windows.unloadAll();
    EXPECT_EQ(log.joined(), "EarlierUnload") << "what was there before runs first";
    EXPECT_FALSE(popUps.helpPopup().isVisible());
    EXPECT_FALSE(popUps.colorPicker().isVisible());
    EXPECT_TRUE(popUps.colorPicker().mblnColorPickerOpen()) << "only pClose clears the flag";
    EXPECT_TRUE(balloon->isLoaded()) << "the balloon is not in the close sequence";
}

TEST_F(ShellPopUpsTest, FailedUploadShowsTheUploadErrorBalloonWithItsReasonOnTheSecondTick)
{
    struct Case {
        const char* reason;
        const char* message;
        QSize size;
    };
    // Long enough that the balloon has to grow past its default size of 250 by 90 to hold it.
    const char* full = "No space left on device: 11400 bytes are needed, 4115 are free.";
    const Case cases[] = {
        {"", "Ensure that board is\r\nconnected", QSize(250, 90)},
        {full, full, QSize(430, 120)},
    };
    frmMain launcher(context);
    frmWireDiagram* main = launcher.loadedMainWindow();
    ASSERT_NE(main, nullptr);
    main->setGeometry(300, 200, 800, 600);
    main->show();
    // The clock moves 100 ms before each timer tick. The balloon stays hidden after the first tick
    // and appears on the second.
    std::int64_t now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Each case starts with the balloon hidden, so the visibility check after the first tick
        // means something.
        popUps.balloon().hide();
        main->pShowMessageForUpload(c.reason);
        clock.setMs(now += 100);
        main->tmrEval_Timer();
        EXPECT_FALSE(popUps.balloon().isVisible());
        clock.setMs(now += 100);
        main->tmrEval_Timer();
        const frmPopUpBalloon& balloon = popUps.balloon();
        ASSERT_TRUE(balloon.isLoaded());
        EXPECT_EQ(balloon.model().title(), "Upload Error");
        EXPECT_EQ(balloon.model().message(), c.message);
        // No timeout: the upload error stays up until it is closed.
        EXPECT_EQ(balloon.model().timeoutTicks(), 0);
        EXPECT_EQ(balloon.model().fillColor(), 255);
        // Placed 100 right and 50 down from the main window's outer corner, at the size each case
        // expects.
        EXPECT_EQ(balloon.geometry(),
                  QRect(main->frameGeometry().topLeft() + QPoint(100, 50), c.size));
        // The balloon wraps its message at a fixed right edge, whatever its body: the wrapped
        // lines must end inside the body, or the reason is cut off.
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(18);
        QString text = c.message;
        // CR LF becomes LF so that QFontMetrics breaks the lines where the balloon does.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        const QRect area = balloon.model().messageRect();
        const QRect used = QFontMetrics(font).boundingRect(
            area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        // The wrapped text has to end inside the balloon's width and above the bottom of its
        // message area.
        EXPECT_LE(used.right(), c.size.width() - 1);
        EXPECT_LE(used.bottom(), area.bottom());
    }
}
