// The terminal window's rules without widgets: update types, counters, run start, zoom, status
// line contents and placement.
#include "run/TerminalCore.h"
#include "fakes/FakeTextMeasure.h"

#include <gtest/gtest.h>

namespace {

TerminalCore makeTerminal(int width = 400, int height = 600)
{
    TerminalCore terminal([](int fontHeight) { return clsTermText::CharSize{7, fontHeight}; });
    terminal.text().pFormResize(width, height);
    return terminal;
}

TEST(TerminalCore, UpdateTypesChooseColourAndNoticesGetAnEmptyLine)
{
    struct Case {
        int type;
        std::string copied;
        Color colour;
    };
    const Case cases[] = {{0, "cmd\r\n\r\n", Color(0xFFFFFF)},
                          {1, "cmd\r\n\r\n", Color(0x00FFFF)},
                          {2, "cmd", Color(0x0000FF)},
                          {3, "cmd", Color(0x00FF00)},
                          {7, "cmd", clsTermText::pDefaultColour()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TerminalCore terminal = makeTerminal();
        terminal.pUpdate("cmd", TerminalUpdate(c.type));
        terminal.pUpdate("\r", TerminalUpdate(c.type == 0 || c.type == 1 ? 3 : c.type));
        EXPECT_EQ(terminal.text().pCopyAllText().substr(0, c.copied.size()), c.copied);
        EXPECT_EQ(terminal.text().pVisibleLines().front().colour, c.colour);
        EXPECT_EQ(terminal.pLines(), 2) << "one per call, whatever the text holds";
    }
}

TEST(TerminalCore, RunStartClearsWhenAskedAndInBoardModeNamesThePort)
{
    TerminalCore terminal = makeTerminal();
    terminal.pUpdate("old", TerminalUpdate::OutputGreen);
    EXPECT_EQ(terminal.pRunStart(false, 0, 5), 0);
    EXPECT_EQ(terminal.pLines(), 1);
    EXPECT_FALSE(terminal.pClearOnNextLine());

    EXPECT_EQ(terminal.pRunStart(true, 1, 5), 5);
    EXPECT_EQ(terminal.pLines(), 0);
    EXPECT_EQ(terminal.text().pUsedLength(), 0u);
    EXPECT_TRUE(terminal.pClearOnNextLine());
    EXPECT_EQ(terminal.pColourState(), 1);
    EXPECT_EQ(terminal.pRunStart(false, 1, 0), 0) << "no last port, nothing to reopen";
}

TEST(TerminalCore, ZoomStepsGiveTheTableOfFontHeightsAndStopAtTheEnds)
{
    const int heights[] = {6, 10, 12, 13, 15, 16, 20, 23, 26, 32, 39};
    for (int step = -3; step <= 7; ++step)
        EXPECT_EQ(TerminalCore::fontHeightOfStep(step), heights[step + 3]) << step;

    TerminalCore terminal = makeTerminal();
    for (int i = 0; i < 9; ++i)
        terminal.pZoomStep(1, false);
    EXPECT_EQ(terminal.pZoomStepValue(), 7);
    EXPECT_EQ(terminal.text().pFontHeight(), 39);
    for (int i = 0; i < 12; ++i)
        terminal.pZoomStep(-1, false);
    EXPECT_EQ(terminal.text().pFontHeight(), 6);
    terminal.pZoomStep(0, false);
    EXPECT_EQ(terminal.text().pFontHeight(), 13);
}

TEST(TerminalCore, StatusLineShowsLinesInPythonModeAndPortCountersInBoardMode)
{
    TerminalCore terminal = makeTerminal();
    terminal.pUpdate("a", TerminalUpdate::OutputGreen);
    terminal.pUpdate("b", TerminalUpdate::OutputGreen);
    const auto python = terminal.pStatusBarLine(400, 0, 115200);
    ASSERT_EQ(python.texts.size(), 2u);
    EXPECT_EQ(python.texts[0].text, "Lines:2");
    EXPECT_EQ(python.texts[0].x, 10);
    EXPECT_EQ(python.texts[1].text, "Mode:Python");
    EXPECT_EQ(python.texts[1].x, 85);
    EXPECT_EQ(python.area, QRect(0, 0, 394, 17));
    EXPECT_EQ(python.iconTarget, QPoint(145, 1));

    terminal.pUpdateComStatus("Open", Color(0x00FF00), 0);
    const auto board = terminal.pStatusBarLine(400, 1, 115200);
    std::vector<int> places;
    for (const auto& text : board.texts)
        places.push_back(text.x);
    EXPECT_EQ(places, (std::vector<int>{8, 50, 115, 195, 260}));
    EXPECT_EQ(board.texts[0].text, "Port: Open");
    EXPECT_TRUE(board.texts[0].bold);
    EXPECT_EQ(board.texts[0].colour, Color(0x00FF00));
    EXPECT_EQ(board.texts[1].text, "Baud:115200");

    terminal.pUpdateComStatus("Open", Color(0x00FF00), 9600);
    EXPECT_EQ(terminal.pStatusBarLine(400, 1, 115200).texts[1].text, "Baud:9600")
        << "the rate the port runs at, once the port told it";

    const auto other = terminal.pStatusBarLine(400, 2, 115200);
    EXPECT_TRUE(other.texts.empty());
    EXPECT_TRUE(other.iconSource.isEmpty());
}

// The port state is drawn in the colour the connection gives it; a red error state on the green
// strip is too faint to read, so it gets a dark box behind it, while the bright green and white
// states read well as they are.
TEST(TerminalCoreStatus, APortStateTooCloseToTheStripsGreenIsDrawnOnADarkBox)
{
    struct Case {
        const char* state;
        Color colour;
        bool backed;
    };
    const Case cases[] = {
        {"Com5 Error", Color::fromRgb(255, 0, 0), true},
        {"Com5 in use by sleep (PID 7)", Color::fromRgb(255, 0, 0), true},
        {"Com5 Open", Color::fromRgb(0, 255, 0), false},
        {"Com5 Closed", Color(0xFFFFFF), false},
    };
    TerminalCore terminal = makeTerminal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        terminal.pUpdateComStatus(c.state, c.colour, 0);
        const auto line = terminal.pStatusBarLine(400, 1, 115200);
        EXPECT_EQ(line.texts[0].colour, c.colour);
        EXPECT_EQ(line.texts[0].backed, c.backed);
        for (std::size_t i = 1; i < line.texts.size(); ++i)
            EXPECT_FALSE(line.texts[i].backed) << "the white counters read well";
    }
}

// A terminal 440 pixels wide in CircuitPython mode: the P, + and - buttons cover the status bar's
// last 93 pixels, where "Mode:Circuit Py" and its icon stood. Measured, every item keeps apart
// from the next and ends left of the buttons; a long port status pushes the rest right.
TEST(TerminalCoreStatus, TheItemsKeepClearOfEachOtherAndOfTheButtons)
{
    FakeTextMeasure measure;
    measure.setCell(12, 5, 15);
    for (const QString& port : {QStringLiteral("Open"), QStringLiteral("Not found")}) {
        SCOPED_TRACE(port.toStdString());
        TerminalCore terminal = makeTerminal();
        terminal.pUpdateComStatus(port, Color(0x00FF00), 0);
        const auto line = terminal.pStatusBarLine(440, 1, 115200, &measure);
        const int limit = 440 - 90 - 3;
        int end = 0;
        for (const auto& text : line.texts) {
            SCOPED_TRACE(text.text.toStdString());
            EXPECT_GT(text.x, end);
            end = text.x + int(text.text.size()) * 5;
        }
        EXPECT_GT(line.iconTarget.x(), end);
        EXPECT_LE(line.iconTarget.x() + line.iconSource.width(), limit);
    }
}

// The status line at the default width, narrower and wider, measured with 5 pixels a character:
// the mode and the port state always show whole; where the room left of the buttons is short,
// the icon goes first, then the counters (RxBytes, Lines), then the baud, and at the narrowest
// the two that stay drop their labels.
TEST(TerminalCoreStatus, TheModeAndThePortStayWholeAndTheCountersGiveWayFirst)
{
    struct Case {
        int width;
        int boardMode;
        QString port;
        QStringList shown;
        bool icon;
    };
    const QString py = QStringLiteral("Mode:Python");
    const QString cpy = QStringLiteral("Mode:Circuit Py");
    const QString open = QStringLiteral("Port: Com5 Open");
    const Case cases[] = {
        {600, 1, "Com5 Open", {open, "Baud:115200", "RxBytes:0", "Lines:0", cpy}, true},
        {400, 1, "Com5 Open", {open, "Baud:115200", "Lines:0", cpy}, false},
        {400, 1, "Com12 Not Found", {"Port: Com12 Not Found", "Baud:115200", "Lines:0", cpy},
         false},
        {300, 1, "Com5 Open", {open, cpy}, false},
        {270, 1, "Com5 Open", {open, cpy}, false},
        {250, 1, "Com12 Closed", {"Com12 Closed", "Circuit Py"}, false},
        {400, 0, "", {"Lines:0", py}, true},
        {250, 0, "", {"Lines:0", py}, true},
    };
    FakeTextMeasure measure;
    measure.setCell(TerminalCore::kStatusFontHeight, 5, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 wide, mode %2, port %3")
                         .arg(c.width)
                         .arg(c.boardMode)
                         .arg(c.port)
                         .toStdString());
        TerminalCore terminal = makeTerminal(c.width);
        terminal.pUpdateComStatus(c.port, Color(0x00FF00), 0);
        const auto line = terminal.pStatusBarLine(c.width, c.boardMode, 115200, &measure);
        QStringList shown;
        for (const auto& text : line.texts)
            shown << text.text;
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(!line.iconSource.isEmpty(), c.icon);
        // Apart from each other and from the P, + and - buttons.
        const int limit =
            c.width - TerminalCore::kStatusButtonsWidth - 3 - TerminalCore::kStatusGap;
        int end = 0;
        for (const auto& text : line.texts) {
            EXPECT_GE(text.x, end) << text.text.toStdString();
            end = text.x + int(text.text.size()) * 5 + TerminalCore::kStatusGap;
        }
        if (c.icon) {
            EXPECT_GE(line.iconTarget.x(), end);
        }
        const int last = c.icon ? line.iconTarget.x() + line.iconSource.width()
                                : end - TerminalCore::kStatusGap;
        EXPECT_LE(last, limit);
    }
}

TEST(TerminalCore, LoadGeometryIsClampedToTheDesktopAndSaneSizes)
{
    const QRect desktop(0, 0, 1920, 1080);
    struct Case {
        int x, y, width, height;
        QRect expected;
    };
    const Case cases[] = {{0, 0, 0, 0, QRect(0, 0, 400, 600)},
                          {5000, -20, 250, 1000, QRect(1910, 0, 250, 1000)},
                          {100, 2000, 1601, 149, QRect(100, 1070, 400, 600)},
                          {30, 40, 800, 500, QRect(30, 40, 800, 500)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(TerminalCore::pLoadGeometry(c.x, c.y, c.width, c.height, desktop), c.expected);
    }
}

TEST(TerminalCore, DockingPlacesBesideOrUnderAndFollowsOnlyAMoveOfTheCorner)
{
    TerminalCore terminal = makeTerminal();
    const QSize size(400, 600);
    const QRect large[] = {QRect(0, 0, 1920, 1280)};
    const QRect owner(100, 50, 800, 600);
    const auto shown = [&](int docking, QPoint settingsPlace = QPoint(7, 8)) {
        return terminal.pShowPosition(docking, owner, settingsPlace, size, large).window;
    };
    EXPECT_EQ(shown(1), QPoint(900, 50));
    EXPECT_EQ(shown(2), QPoint(100, 650));
    EXPECT_EQ(shown(0), QPoint(7, 8));
    EXPECT_EQ(shown(0, QPoint(1700, 8)), QPoint(1520, 8)) << "the settings place, kept whole";

    shown(1);
    EXPECT_FALSE(terminal.pFollowOwner(1, QRect(100, 50, 900, 700), size, large))
        << "widened, not moved";
    EXPECT_EQ(terminal.pFollowOwner(1, QRect(150, 50, 800, 600), size, large), QPoint(950, 50));
    EXPECT_FALSE(terminal.pFollowOwner(1, QRect(150, 50, 800, 600), size, large));
    EXPECT_FALSE(terminal.pFollowOwner(0, QRect(10, 10, 800, 600), size, large));
}

// The docked terminal covers none of the main window where the screen has room for both: at the
// docking edge, else at the opposite one, else beside the main window moved over when it shows.
TEST(TerminalCore, TheDockedTerminalCoversNoneOfTheMainWindowWhereTheScreenHasRoom)
{
    const QSize size(400, 600);          // the terminal
    const QSize mainWindow(800, 600);
    const QRect laptop(0, 0, 1366, 768);
    const QRect wide(0, 0, 1600, 1000);
    const QRect tall(0, 0, 1920, 1280);
    const QRect leftMonitor(0, 0, 1920, 1080);
    const QRect rightMonitor(1920, 0, 1920, 1080);
    const struct {
        const char* what;
        std::vector<QRect> screens;
        QPoint mainAt;
        int docking;
        QPoint terminal;
        QPoint mainAfter; // where the main window stands once the terminal shows
        bool coversNone = true;
    } cases[] = {
        {"room at the right: as ever", {laptop}, {100, 84}, 1, {900, 84}, {100, 84}},
        {"right half of a laptop: docks at the left", {laptop}, {560, 84}, 1, {160, 84},
         {560, 84}},
        {"beside the launcher: docks at the left", {laptop}, {563, 84}, 1, {163, 84}, {563, 84}},
        {"centred: the main window makes room", {laptop}, {283, 84}, 1, {966, 84}, {166, 84}},
        {"the right half of a larger screen", {wide}, {800, 56}, 1, {400, 56}, {800, 56}},
        {"the right one of two monitors", {leftMonitor, rightMonitor}, {3000, 100}, 1,
         {2600, 100}, {3000, 100}},
        {"the left one of two: docks on its own screen", {leftMonitor, rightMonitor},
         {1100, 100}, 1, {700, 100}, {1100, 100}},
        {"no room beside: the nearest whole place", {QRect(0, 0, 1024, 768)}, {100, 84}, 1,
         {624, 84}, {100, 84}, false},
        {"under, with room: as ever", {tall}, {100, 50}, 2, {100, 650}, {100, 50}},
        {"under at the bottom: docks above", {tall}, {100, 650}, 2, {100, 50}, {100, 650}},
        {"under on a laptop: the nearest whole place", {laptop}, {100, 84}, 2, {100, 168},
         {100, 84}, false},
        {"under, room for both only once the main window moves up", {QRect(0, 0, 1080, 1500)},
         {100, 400}, 2, {100, 900}, {100, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TerminalCore terminal = makeTerminal();
        const QRect owner(c.mainAt, mainWindow);
        const DockedPlaces places =
            terminal.pShowPosition(c.docking, owner, QPoint(), size, c.screens);
        EXPECT_EQ(places.window, c.terminal);
        EXPECT_EQ(places.owner, c.mainAfter);
        EXPECT_EQ(!QRect(places.window, size).intersects(QRect(places.owner, mainWindow)),
                  c.coversNone);
        // The main window's own moves are the student's: the terminal follows by the same
        // rule, but never moves the main window.
        const QRect moved(c.mainAt + QPoint(1, 0), mainWindow);
        const std::optional<QPoint> followed =
            terminal.pFollowOwner(c.docking, moved, size, c.screens);
        ASSERT_TRUE(followed);
        EXPECT_EQ(*followed,
                  dockBesideOwner(moved, size, c.docking == 1 ? DockSide::Right : DockSide::Below,
                                  c.screens, false)
                      .window);
    }
}

// While the student drags the main window, the terminal docks by the rule and the main window
// stays where the student puts it; where neither side has room, the terminal stays whole.
TEST(TerminalCore, FollowingADragNeverMovesTheMainWindow)
{
    const QSize size(400, 600);
    const QRect laptop[] = {QRect(0, 0, 1366, 768)};
    TerminalCore terminal = makeTerminal();
    terminal.pShowPosition(1, QRect(100, 84, 800, 600), QPoint(), size, laptop);
    const struct {
        int mainX;
        int terminalX;
    } drags[] = {{300, 966}, {560, 160}, {450, 50}, {390, 966}, {100, 900}};
    for (const auto& d : drags) {
        SCOPED_TRACE(d.mainX);
        EXPECT_EQ(terminal.pFollowOwner(1, QRect(d.mainX, 84, 800, 600), size, laptop),
                  QPoint(d.terminalX, 84));
    }
}

} // namespace
