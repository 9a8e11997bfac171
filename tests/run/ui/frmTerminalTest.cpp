// The terminal window offscreen: coloured text on its surface, the input line, docking, the
// context menu's items, zoom, the status line and the properties dialog.
#include "run/ui/frmTerminal.h"

#include "common/AppSettings.h"
#include "controls/ui/MouseEvents.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ViewScroll.h"
#include "controls/ui/ctlViewScrollBar.h"
#include "fakes/EventLoopWait.h"
#include "fakes/FakeClipboard.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeRunHost.h"
#include "fakes/RecordingSectionSaver.h"
#include "run/PosixChildProcess.h"
#include "run/modShell.h"
#include "run/ui/TerminalStatusBar.h"
#include "run/ui/TerminalTestArt.h"
#include "run/ui/frmTerminalProps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineEdit>
#include <QKeyEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

#include <cmath>

namespace {

void typeKey(QWidget* widget, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}

// Counts the pixels of exactly one colour inside a band of rows.
int pixelsOfColour(const QImage& image, QColor colour, int top, int bottom)
{
    int count = 0;
    for (int y = std::max(0, top); y < std::min(bottom, image.height()); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                ++count;
        }
    }
    return count;
}

class TerminalWindowTest : public testing::Test {
protected:
    TerminalWindowTest()
    {
        owner.setGeometry(100, 80, 500, 400);
        owner.show();
    }

    art::ArtRegistry art = terminalArt();
    AppSettings settings;
    RecordingSectionSaver saver;
    FakeClipboard clipboard;
    FakeClock clock;
    PosixChildProcessFactory children;
    FakeRunTerminal runTerminal; // the shell's outlet; the window is driven directly here
    FakeRunMainWindow mainWindow;
    FakeHealthEvents health;
    modShell shell{children, runTerminal, mainWindow, health, clock};
    RunTerminals terminals{terminalCharSize, clock, mainWindow}; // outlives the window
    QWidget owner;
    frmTerminal* terminal =
        new frmTerminal({settings, saver, shell, clipboard, art, clock, terminals}, &owner);

    bool pollUntil(const std::function<bool()>& done)
    {
        return runEventLoopUntil(done, [this] { shell.pShellPoll(); }, modShell::kPollIntervalMs);
    }
};

} // namespace

TEST_F(TerminalWindowTest, LoadsAtTheClampedSettingsSizeWithThePlaceholder)
{
    EXPECT_EQ(terminal->size(), QSize(400, 600));
    EXPECT_EQ(settings.Terminal.Width, 400);
    EXPECT_EQ(settings.Terminal.Height, 600);
    EXPECT_FALSE(terminal->mblnTerminalOpen());
    EXPECT_TRUE(saver.masks.empty());
}

TEST_F(TerminalWindowTest, OutputIsDrawnGreenAndErrorRedLineByLine)
{
    terminal->pShow(&owner, 0, 0);
    terminals.pUpdate("OOOOOOOO\n", TerminalUpdate::OutputGreen);
    terminals.pUpdate("EEEEEEEE\n", TerminalUpdate::ErrorRed);
    terminal->repaintIfDue();
    const QImage shot = terminal->grab().toImage();
    const std::vector<clsTermText::DrawnLine> lines = terminal->core().text().pVisibleLines();
    ASSERT_EQ(lines.size(), 2u);
    const int lineHeight = lines[1].y - lines[0].y;
    const QColor green(0, 255, 0);
    const QColor red(255, 0, 0);
    EXPECT_GT(pixelsOfColour(shot, green, lines[0].y, lines[0].y + lineHeight), 0);
    EXPECT_EQ(pixelsOfColour(shot, red, lines[0].y, lines[0].y + lineHeight), 0);
    EXPECT_GT(pixelsOfColour(shot, red, lines[1].y, lines[1].y + lineHeight), 0);
    EXPECT_EQ(pixelsOfColour(shot, green, lines[1].y, lines[1].y + lineHeight), 0);
    EXPECT_EQ(terminal->statusBar()->text(), "Lines:2 Mode:Python");
}

// "Enter input here" is a hint drawn in the empty line, never text of it: typing straight away,
// without a click, sends only what was typed.
TEST_F(TerminalWindowTest, TheEmptyInputLineShowsTheHintWhichIsNoText)
{
    terminal->pShow(&owner, 0, 0);
    QLineEdit* input = terminal->inputLine();
    EXPECT_TRUE(input->text().isEmpty());
    EXPECT_EQ(input->placeholderText(), QString(frmTerminal::kPlaceholder));
    const QColor background(0, 64, 0);
    const auto hintPixels = [&] {
        const QImage shot = input->grab().toImage();
        return shot.width() * shot.height() - pixelsOfColour(shot, background, 0, shot.height());
    };
    EXPECT_GT(hintPixels(), 20) << "the hint is drawn";
    typeKey(input, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(input->text(), "x");
    typeKey(input, Qt::Key_Backspace, QString());
    EXPECT_TRUE(input->text().isEmpty());
    EXPECT_GT(hintPixels(), 20) << "and is back when the line is empty again";
}

TEST_F(TerminalWindowTest, TypedInputReachesTheRunningProgramAsALine)
{
    // The second line ends with the Linefeed key, as typing tools send a line break.
    ASSERT_EQ(shell.pShellRun("/bin/sh", {"-c", "read a; read b; echo \"got:[$a][$b]\""}), 0);
    QLineEdit* input = terminal->inputLine();
    for (const char ch : std::string("abc"))
        typeKey(input, Qt::Key(Qt::Key_A + (ch - 'a')), QString(QChar(ch)));
    EXPECT_EQ(input->text(), "abc");
    typeKey(input, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(terminal->inputLine()->text().isEmpty());
    typeKey(input, Qt::Key_D, QStringLiteral("d"));
    typeKey(input, Qt::Key(0x0A), QStringLiteral("\n")); // the X Linefeed key
    EXPECT_TRUE(terminal->inputLine()->text().isEmpty());
    ASSERT_TRUE(pollUntil([this] { return !shell.pShellRunning(); }));
    EXPECT_EQ(runTerminal.textOfType(TerminalUpdate::OutputGreen), "got:[abc][d]\n");
}

TEST_F(TerminalWindowTest, DockedTerminalFollowsAMoveOfTheOwnerOnly)
{
    struct Case {
        int docking;
        QPoint shown;
    };
    // An owner short enough that the terminal, 600 high, fits whole under it on the screen.
    owner.resize(500, 300);
    const QRect frame = owner.frameGeometry();
    for (const Case& c : {Case{1, QPoint(frame.x() + frame.width(), frame.y())},
                          Case{2, QPoint(frame.x(), frame.y() + frame.height())}}) {
        SCOPED_TRACE(c.docking);
        owner.move(100, 20);
        settings.Terminal.Docking = c.docking;
        terminal->pShow(&owner, 0, 0);
        const QRect start = owner.frameGeometry();
        EXPECT_EQ(terminal->pos(), c.docking == 1 ? QPoint(start.right() + 1, start.y())
                                                  : QPoint(start.x(), start.bottom() + 1));
        owner.resize(owner.width() + 50, owner.height());
        terminal->tmrFormMove_Timer();
        EXPECT_EQ(terminal->pos(), c.docking == 1 ? QPoint(start.right() + 1, start.y())
                                                  : QPoint(start.x(), start.bottom() + 1));
        owner.move(150, 80);
        terminal->tmrFormMove_Timer();
        const QRect moved = owner.frameGeometry();
        EXPECT_EQ(terminal->pos(), c.docking == 1 ? QPoint(moved.right() + 1, moved.y())
                                                  : QPoint(moved.x(), moved.bottom() + 1));
        owner.resize(500, 300);
    }
}

// Near the screen's edge the docked place would leave most of the terminal past it. The terminal
// stays whole and covers none of the main window where the screen has room: it docks at the
// other edge, or the main window moves over when the terminal shows; it takes the nearest whole
// place only where the two do not fit side by side. The student's own drag stays.
// A window manager that keeps windows on the screen answers a move past its edge with the place
// the main window already had, and Qt leaves the main window's widget geometry at the place asked
// for. F5's docking and the follow go by where the main window really stands.
TEST_F(TerminalWindowTest, TheTerminalDocksBesideWhereTheWindowManagerKeptTheMainWindow)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    settings.Terminal.Docking = 1;
    owner.resize(800, 600);
    const int ownerWidth = owner.frameGeometry().width();
    const int width = terminal->frameGeometry().width();
    const QMargins margins = owner.windowHandle()->frameMargins();
    // Moves the main window's frame to asked, where the window manager keeps it at kept instead.
    const auto keptAt = [&](QPoint asked, QPoint kept) {
        owner.move(asked);
        owner.windowHandle()->setPosition(kept + QPoint(margins.left(), margins.top()));
        ASSERT_EQ(windowPlace(owner).topLeft(), kept);
    };

    const QPoint againstRight(area.x() + area.width() - ownerWidth, area.y() + 84);
    keptAt(againstRight + QPoint(134, 0), againstRight);
    terminal->pShow(&owner, 0, 0);
    EXPECT_EQ(windowPlace(*terminal).topLeft(), againstRight - QPoint(width, 0));
    EXPECT_FALSE(windowPlace(*terminal).intersects(windowPlace(owner)));

    const QPoint againstLeft(area.x(), area.y() + 84);
    keptAt(againstLeft - QPoint(134, 0), againstLeft);
    terminal->tmrFormMove_Timer();
    EXPECT_EQ(windowPlace(*terminal).topLeft(), againstLeft + QPoint(ownerWidth, 0));
    EXPECT_FALSE(windowPlace(*terminal).intersects(windowPlace(owner)));
}

TEST_F(TerminalWindowTest, DockedAtTheScreensEdgeTheTerminalStaysWholeBesideTheMainWindow)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int width = terminal->frameGeometry().width();
    const int height = terminal->frameGeometry().height();
    const auto coversNone = [&] {
        return area.contains(terminal->frameGeometry()) &&
               !terminal->frameGeometry().intersects(owner.frameGeometry());
    };
    settings.Terminal.Docking = 1;
    owner.move(area.x() + area.width() - owner.frameGeometry().width() - 3, area.y());
    terminal->pShow(&owner, 0, 0);
    EXPECT_TRUE(coversNone());
    EXPECT_EQ(terminal->pos(), QPoint(owner.frameGeometry().x() - width, area.y()));

    owner.move(owner.x() - 10, area.y() + 40);
    terminal->tmrFormMove_Timer();
    EXPECT_TRUE(coversNone());
    EXPECT_EQ(terminal->pos(), owner.frameGeometry().topLeft() - QPoint(width, 0));

    const QPoint dragged(area.x() + area.width() - 50, terminal->y());
    terminal->move(dragged);
    terminal->tmrFormMove_Timer();
    EXPECT_EQ(terminal->pos(), dragged) << "the student's drag is not undone";

    // Room at neither edge, but for both side by side: the main window makes room.
    owner.resize(area.width() - width - 100, owner.height());
    owner.move(area.x() + 300, area.y() + 20);
    terminal->pShow(&owner, 0, 0);
    EXPECT_TRUE(coversNone());
    EXPECT_EQ(owner.frameGeometry().right() + 1, area.x() + area.width() - width);
    EXPECT_EQ(terminal->pos(), QPoint(area.x() + area.width() - width, area.y() + 20));
    const QPoint placed = owner.pos();
    owner.move(placed + QPoint(50, 0)); // the student's drag stays, the terminal as far out as fits
    terminal->tmrFormMove_Timer();
    EXPECT_EQ(owner.pos(), placed + QPoint(50, 0));
    EXPECT_EQ(terminal->pos(), QPoint(area.x() + area.width() - width, area.y() + 20));

    // No room for both: the nearest whole place.
    owner.resize(area.width() - 200, owner.height());
    owner.move(area.x() + 100, area.y() + 20);
    terminal->pShow(&owner, 0, 0);
    EXPECT_EQ(owner.pos(), QPoint(area.x() + 100, area.y() + 20));
    EXPECT_EQ(terminal->pos(), QPoint(area.x() + area.width() - width, area.y() + 20));

    settings.Terminal.Docking = 2;
    owner.resize(500, 300);
    owner.move(area.x() + 20, area.y() + area.height() - owner.frameGeometry().height());
    terminal->pShow(&owner, 0, 0);
    EXPECT_TRUE(coversNone());
    EXPECT_EQ(terminal->pos(), QPoint(area.x() + 20, owner.frameGeometry().y() - height));
}

// A place in the settings from a larger screen opens the undocked terminal whole on this one,
// and the settings keep their place.
TEST_F(TerminalWindowTest, UndockedAtASettingsPlacePastTheScreenTheTerminalStaysWhole)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    settings.Terminal.Docking = 0;
    settings.Terminal.PosX = area.x() + area.width() + 200;
    settings.Terminal.PosY = area.y() + 30;
    terminal->pShow(&owner, 0, 0);
    EXPECT_TRUE(area.contains(terminal->frameGeometry()));
    EXPECT_EQ(terminal->x(), area.x() + area.width() - terminal->width());
    EXPECT_EQ(settings.Terminal.PosX, area.x() + area.width() + 200);
    EXPECT_TRUE(saver.masks.empty());
}

TEST_F(TerminalWindowTest, ContextMenuItemsCopyAllAndClear)
{
    terminals.pUpdate("ab\ncd\n", TerminalUpdate::OutputGreen);
    terminal->pPopUpMenuReturn(3, 20, 0);
    EXPECT_EQ(clipboard.rawText(), "ab\r\ncd\r\n");
    terminal->pPopUpMenuReturn(4, 19, 0); // another menu's answer
    EXPECT_EQ(terminal->core().text().pLineCount(), 2);
    terminal->pPopUpMenuReturn(3, 19, 0);
    EXPECT_EQ(terminal->core().text().pLineCount(), 0);
    EXPECT_EQ(terminal->core().pLines(), 0);
    terminal->pCopyAll(); // an empty store leaves the clipboard alone
    EXPECT_EQ(clipboard.writes(), 1);
}

TEST_F(TerminalWindowTest, RightButtonReleaseAsksForTheTerminalMenu)
{
    QWidget* askedBy = nullptr;
    terminal->setPopUpMenuShow([&](QWidget* who) { askedBy = who; });
    terminal->pShow(&owner, 0, 0);
    mouse::release(terminal, QPoint(100, 100), Qt::RightButton);
    EXPECT_EQ(askedBy, terminal);
}

TEST_F(TerminalWindowTest, ZoomButtonsStepTheFontWithinItsEnds)
{
    ctlButtonGroup* zoom = terminal->zoomRow();
    // Three buttons 21 pixels wide, side by side.
    const auto press = [zoom](int index) {
        mouse::click(zoom, QPoint(21 * index + 10, 8));
    };
    press(1);
    EXPECT_EQ(terminal->core().text().pFontHeight(), 15);
    for (int i = 0; i < 12; ++i)
        press(2);
    EXPECT_EQ(terminal->core().text().pFontHeight(), 6);
}

TEST_F(TerminalWindowTest, PropertiesApplyAtOnceAndShowingWritesNothing)
{
    settings.Terminal.Docking = 1;
    settings.Terminal.ClearOnRun = true;
    frmTerminalProps props({settings, saver, art, clock, {}}, nullptr);
    props.pShow(terminal, 100, 50, true, false);
    EXPECT_EQ(props.dockingList()->currentText(), "To Right of Editor");
    EXPECT_TRUE(props.clearOnRunBox()->isChecked());
    EXPECT_TRUE(saver.masks.empty());
    props.dockingList()->setCurrentIndex(2);
    EXPECT_EQ(settings.Terminal.Docking, 2);
    EXPECT_EQ(saver.masks, std::vector<std::int32_t>{isecTERMINAL});
    props.clearOnRunBox()->setChecked(false);
    EXPECT_FALSE(settings.Terminal.ClearOnRun);
    EXPECT_EQ(saver.masks.size(), 2u);
}

TEST_F(TerminalWindowTest, ARunStartClearsOnlyWhenClearOnRunIsSet)
{
    terminals.pUpdate("old\n", TerminalUpdate::OutputGreen);
    settings.Terminal.ClearOnRun = false;
    terminal->pRunStart();
    EXPECT_EQ(terminal->core().text().pLineCount(), 1);
    settings.Terminal.ClearOnRun = true;
    terminal->pRunStart();
    EXPECT_EQ(terminal->core().text().pLineCount(), 0);
}

// The strips and the wheel on the real window: an arrow press steps one line, the wheel three,
// and the vertical strip's thumb shows where the view stands after each.
TEST_F(TerminalWindowTest, TheStripsArrowAndTheWheelMoveTheViewAndTheThumbFollows)
{
    terminal->pShow(&owner, 0, 0);
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "line " + std::to_string(i) + "\n";
    terminals.pUpdate(text, TerminalUpdate::OutputGreen);
    terminal->repaintIfDue();
    const TerminalCore& core = terminal->core();
    const int end = core.text().pScrollRange(true).maximum;
    ctlViewScrollBar* strip = terminal->scrollStrip(0);
    EXPECT_EQ(strip->bar().Max, end);
    EXPECT_EQ(strip->bar().Value, end);

    mouse::click(strip, QPoint(8, 5)); // the first arrow
    EXPECT_EQ(core.pVerticalValue(), end - 1);
    EXPECT_EQ(strip->bar().Value, end - 1);

    QWheelEvent wheel(QPointF(100, 100), QPointF(terminal->mapToGlobal(QPoint(100, 100))),
                      QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(terminal, &wheel);
    EXPECT_EQ(core.pVerticalValue(), end - 4);
    EXPECT_EQ(strip->bar().Value, end - 4);
    terminals.pUpdate("more\n", TerminalUpdate::OutputGreen);
    EXPECT_EQ(core.pVerticalValue(), end - 4) << "scrolled away, the view stays";
}

// With the font's true advances: the horizontal strip's thumb dragged to its end shows the
// longest line's last character whole, left of the vertical strip, at several widths and zooms.
TEST_F(TerminalWindowTest, DraggedFullyRightTheLongestLinesLastCharacterShows)
{
    terminal->pShow(&owner, 0, 0);
    const std::string longest = std::string(150, 'x') + "M";
    const struct {
        int width;
        int zoom; // steps from the base font
    } cases[] = {{400, 0}, {250, 0}, {517, 0}, {400, -1}, {733, 2}, {400, 4}, {250, 7}, {1000, -3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " wide, zoom " + std::to_string(c.zoom));
        terminal->resize(c.width, 600);
        terminal->pZoomStep(0);
        for (int i = 0; i != c.zoom; i += c.zoom > 0 ? 1 : -1)
            terminal->pZoomStep(c.zoom > 0 ? 1 : -1);
        terminal->pClear();
        terminals.pUpdate("short\n" + longest + "\n", TerminalUpdate::ErrorRed);
        terminal->repaintIfDue();
        ctlViewScrollBar* strip = terminal->scrollStrip(1);
        const ViewScrollBar& bar = strip->bar();
        ASSERT_GT(bar.Max, 0);
        const int thumb = modViewScroll::ArrowLength + bar.ThumbPos + bar.ThumbLen / 2;
        mouse::press(strip, QPoint(thumb, 8));
        mouse::send(strip, QEvent::MouseMove, QPoint(strip->width() + 50, 8), Qt::LeftButton);
        mouse::release(strip, QPoint(strip->width() + 50, 8));
        terminal->repaintIfDue();
        ASSERT_EQ(terminal->core().pFirstColumn(), bar.Max);

        const std::vector<clsTermText::DrawnLine> lines = terminal->core().text().pVisibleLines();
        ASSERT_FALSE(lines.empty());
        const clsTermText::DrawnLine& drawn = lines.back();
        ASSERT_EQ(drawn.text.back(), 'M');
        const QFontMetricsF metrics(terminalFont(terminal->core().text().pFontHeight()));
        const QString shown = QString::fromLatin1(drawn.text.data(), int(drawn.text.size()));
        const int last = int(drawn.x + metrics.horizontalAdvance(shown.chopped(1)));
        const int right = int(std::ceil(drawn.x + metrics.horizontalAdvance(shown)));
        const int stripLeft = terminal->scrollStrip(0)->x();
        EXPECT_LE(right, stripLeft) << "the last character stands left of the vertical strip";
        const QImage shot = terminal->grab().toImage();
        int ink = 0;
        for (int y = drawn.y; y < drawn.y + int(metrics.height()); ++y) {
            for (int x = last; x < std::min(right, stripLeft); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                ink += pixel.red() > 120 && pixel.green() < 60 && pixel.blue() < 60 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 0) << "and it is drawn there";
    }
}
