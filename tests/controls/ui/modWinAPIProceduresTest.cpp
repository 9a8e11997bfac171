// The window routines on real (offscreen) windows.
#include "controls/ui/modWinAPIProcedures.h"
#include "controls/ui/pScaleControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Builds the procedures around a reader that reports the same DPI on both axes. When reads is
// given, it counts how many times the reader is called.
modWinAPIProcedures proceduresAt(double dpi, int* reads = nullptr)
{
    return modWinAPIProcedures([dpi, reads]() {
        if (reads != nullptr)
            ++*reads;
        return QSizeF(dpi, dpi);
    });
}

} // namespace

// The scale is DPI / 96, so 120 gives 1.25. The reader runs once, so a later change of the
// captured dpi does not affect the second call.
TEST(modWinAPIProcedures, FactorsAreReadOnceForTheRun)
{
    int reads = 0;
    double dpi = 120;
    modWinAPIProcedures procedures([&]() {
        ++reads;
        return QSizeF(dpi, dpi);
    });
    float x = 0;
    float y = 0;
    procedures.pGetDpiScale(x, y);
    EXPECT_FLOAT_EQ(x, 1.25f);
    EXPECT_FLOAT_EQ(y, 1.25f);
    dpi = 96; // the screen's text size changed while running: not noticed
    procedures.pGetDpiScale(x, y);
    EXPECT_FLOAT_EQ(x, 1.25f);
    EXPECT_EQ(reads, 1);
}

// Value 9 gives the horizontal-resize cursor, and 0 gives the arrow. The last value set is kept
// per window, so resetting the first window leaves the second's cursor as it was.
TEST(modWinAPIProcedures, EachWindowKeepsItsOwnPointer)
{
    const modWinAPIProcedures procedures = proceduresAt(96);
    QWidget first;
    QWidget second;
    procedures.pSetMousePointer(&first, 9);
    procedures.pSetMousePointer(&second, 9);
    EXPECT_EQ(first.cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(second.cursor().shape(), Qt::SizeHorCursor);

    procedures.pSetMousePointer(&first, 0);
    EXPECT_EQ(first.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(second.cursor().shape(), Qt::SizeHorCursor);

    // The same value again on the same window is skipped, even when the cursor was changed
    // behind the routine's back.
    first.setCursor(Qt::CrossCursor);
    // The remembered value for the first window is already 0, so this call does nothing. The cross
    // cursor set directly stays in place.
    procedures.pSetMousePointer(&first, 0);
    EXPECT_EQ(first.cursor().shape(), Qt::CrossCursor);
}

// Out-of-range values are mapped by the routine: −5 is expected to give an opacity of 55/255, and
// 250 about 1. In pSetWindowSizePx a width of 0 keeps the current width of 300 and changes only
// the height to 40.
TEST(modWinAPIProcedures, TransparencyAndPixelSize)
{
    const modWinAPIProcedures procedures = proceduresAt(96);
    QWidget window;
    procedures.pSetWindowTransparency(&window, -5);
    EXPECT_NEAR(window.windowOpacity(), 55 / 255.0, 0.01);
    procedures.pSetWindowTransparency(&window, 250);
    EXPECT_NEAR(window.windowOpacity(), 1.0, 0.01);

    window.setGeometry(40, 30, 300, 200);
    procedures.pSetWindowSizePx(&window, 0, 40);
    EXPECT_EQ(window.geometry(), QRect(40, 30, 300, 40));
}

// The window is placed against the owner's right edge and aligned with its top. That gives x =
// screen.x + 20 + 300 = screen.x + 320 and y = screen.y + 30. The screen size comes back as right
// and bottom edges, not as width and height.
TEST(modWinAPIProcedures, PlacesBesideTheOwnerOnItsScreen)
{
    const modWinAPIProcedures procedures = proceduresAt(96);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget owner;
    owner.setGeometry(screen.x() + 20, screen.y() + 30, 300, 200);
    QWidget window;
    window.resize(200, 150);
    int x = -1;
    int y = -1;
    procedures.pPlaceBesideOwner(&owner, &window, x, y, false);
    EXPECT_EQ(QPoint(x, y), QPoint(screen.x() + 320, screen.y() + 30));

    int right = 0;
    int bottom = 0;
    procedures.pGetScreenSize(right, bottom);
    EXPECT_EQ(QPoint(right, bottom), QPoint(screen.x() + screen.width(), screen.y() + screen.height()));
    procedures.pGetWorkAreaSize(right, bottom);
    EXPECT_GT(right, 0);
    EXPECT_GT(bottom, 0);
}

namespace {

// A small window laid out by coordinates, as the program's dialogs are.
struct DialogUnderTest {
    // Each control is a child of window (the option is a child of frame), so destroying window
    // deletes them all.
    QWidget window;
    QLineEdit* line = new QLineEdit(&window);
    QComboBox* combo = new QComboBox(&window);
    QFrame* frame = new QFrame(&window);
    QRadioButton* option = new QRadioButton(frame);
    QLabel* label = new QLabel(&window);

    // Sets the geometry and the 12-pixel label font as the unscaled baseline that the scaling
    // tests compare against.
    DialogUnderTest()
    {
        window.resize(250, 136);
        line->setGeometry(8, 8, 100, 21);
        combo->setGeometry(8, 40, 100, 21);
        frame->setGeometry(120, 8, 120, 60);
        option->setGeometry(4, 4, 80, 21);
        label->setGeometry(8, 80, 200, 16);
        QFont font = label->font();
        font.setPixelSize(12);
        label->setFont(font);
    }
};

} // namespace

// At 96 DPI the factor is 1, so the window, control rectangles and fonts are all left exactly as
// designed.
TEST(pScaleControls, StandardScreenChangesNothing)
{
    DialogUnderTest dialog;
    pScaleControls(&dialog.window, dpiScaleFor(96, 96), *windowDesignOf(u"frmTerminalProps"));
    EXPECT_EQ(dialog.window.size(), QSize(250, 136));
    EXPECT_EQ(dialog.line->geometry(), QRect(8, 8, 100, 21));
    EXPECT_EQ(dialog.label->font().pixelSize(), 12);
}

// At 1.25 each coordinate is scaled and rounded. 303.75 rounds to 304, 131.25 to 131, and the line
// edit's 21 to 26. The frame's child is scaled in its frame's coordinates, 4 → 5 and 80 → 100. The
// 12-pixel label font becomes 15.
TEST(pScaleControls, CoreVariantScalesEveryControlAndSizesTheWindow)
{
    DialogUnderTest dialog;
    pScaleControls(&dialog.window, dpiScaleFor(120, 120), *windowDesignOf(u"frmFind"));
    EXPECT_EQ(dialog.window.size(), QSize(304, 131)); // 243 x 105 at 1.25
    EXPECT_EQ(dialog.line->geometry(), QRect(10, 10, 125, 26));
    EXPECT_EQ(dialog.combo->geometry(), QRect(10, 50, 125, 21)); // height follows the font
    EXPECT_EQ(dialog.frame->geometry(), QRect(150, 10, 150, 75));
    EXPECT_EQ(dialog.option->geometry(), QRect(5, 5, 100, 26)); // inside its frame
    EXPECT_EQ(dialog.label->font().pixelSize(), 15);
}

// This variant replaces the controls' heights with fixed ones before scaling and rounds the
// results: 23.75 → 24, 28.75 → 29, 21.25 → 21. Widths still scale normally (100 → 125), and the
// window goes from 250 × 136 to 312 × 170.
TEST(pScaleControls, NinePointVariantFixesHeightsAndTextBoxFonts)
{
    DialogUnderTest dialog;
    pScaleControls(&dialog.window, dpiScaleFor(120, 120), *windowDesignOf(u"frmTerminalProps"));
    EXPECT_EQ(dialog.window.size(), QSize(312, 170));
    EXPECT_EQ(dialog.line->height(), 24);           // 19 at 1.25
    EXPECT_EQ(dialog.line->font().pixelSize(), 15); // 9 points = 12 pixels, at 1.25
    EXPECT_EQ(dialog.combo->height(), 29);          // 23 at 1.25
    EXPECT_EQ(dialog.option->height(), 21);         // 17 at 1.25
    EXPECT_EQ(dialog.line->width(), 125);
}

// At 144 DPI the factor is 1.5. The controls scale (21 × 1.5 = 31.5 rounds to 32), but this design
// leaves the window at its own 250 × 136.
TEST(pScaleControls, ControlsOnlyLeavesTheWindowsSize)
{
    DialogUnderTest dialog;
    pScaleControls(&dialog.window, dpiScaleFor(144, 144), *windowDesignOf(u"frmPopUpBalloon"));
    EXPECT_EQ(dialog.window.size(), QSize(250, 136));
    EXPECT_EQ(dialog.line->geometry(), QRect(12, 12, 150, 32));
}

// Both text boxes end at 18, which is the first box's 14 pixels × 1.25 = 17.5 rounded. The second
// box's own 20-pixel font plays no part.
TEST(pScaleControls, FormUnitsScaleTheWindowsOwnSize)
{
    DialogUnderTest dialog;
    QPlainTextEdit* second = new QPlainTextEdit(&dialog.window);
    second->setGeometry(8, 100, 200, 30);
    QFont font = dialog.line->font();
    font.setPixelSize(14);
    dialog.line->setFont(font);
    font.setPixelSize(20);
    second->setFont(font);
    pScaleControls(&dialog.window, dpiScaleFor(120, 120), *windowDesignOf(u"frmTerminal"));
    EXPECT_EQ(dialog.window.size(), QSize(312, 170));
    // Text boxes take the first one's font, scaled.
    EXPECT_EQ(dialog.line->font().pixelSize(), 18);
    EXPECT_EQ(second->font().pixelSize(), 18);
}

// Each control is a child of window and is freed with it. A label falls into the catch-all kind.
TEST(pScaleControls, KindsOfControl)
{
    QWidget window;
    EXPECT_EQ(controlKindOf(new QLineEdit(&window)), ControlKind::TextBox);
    EXPECT_EQ(controlKindOf(new QPlainTextEdit(&window)), ControlKind::MultiLineTextBox);
    EXPECT_EQ(controlKindOf(new QComboBox(&window)), ControlKind::ComboBox);
    EXPECT_EQ(controlKindOf(new QCheckBox(&window)), ControlKind::CheckBox);
    EXPECT_EQ(controlKindOf(new QRadioButton(&window)), ControlKind::OptionButton);
    EXPECT_EQ(controlKindOf(new QLabel(&window)), ControlKind::Other);
}
