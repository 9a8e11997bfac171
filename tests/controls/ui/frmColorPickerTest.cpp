// The colour picker window: answers to its opener, typed codes, picks, bars and the clipboard.
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/art/FrameSheets.h"
#include "controls/ui/MouseEvents.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "controls/ui/frmColorPicker.h"
#include "controls/ui/modWinAPIProcedures.h"
#include "fakes/FakeClipboard.h"
#include "fakes/FakeClock.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Every code that the picker pushes through pSetColor is recorded in codes, in the order it
// arrives.
class SchemeEditor : public QWidget, public ColorPickerOwner {
public:
    void pSetColor(const QString& code) override { codes << code; }
    QStringList codes;
};

// Both sheet sets are added, because the picker draws control art for its buttons and bars and
// frame art for its ctlFormSmallStyle caption.
art::ArtRegistry controlArt()
{
    art::ArtRegistry registry;
    art::addControlSheets(registry);
    art::addFrameSheets(registry);
    return registry;
}

class ColorPickerTest : public testing::Test {
protected:
    ColorPickerTest()
    {
        owner.setGeometry(100, 100, 300, 300);
        owner.show();
    }

    // The picker is declared last, so registry, windows, clipboard and clock are built before it,
    // since members are initialized in declaration order. In the same way, the owner exists before
    // the picker.
    art::ArtRegistry registry = controlArt();
    modWinAPIProcedures windows{[] { return QSizeF(96, 96); }};
    FakeClipboard clipboard;
    FakeClock clock;
    SchemeEditor owner;
    frmColorPicker picker{registry, windows, clipboard, clock};
};

} // namespace

TEST_F(ColorPickerTest, OpenedFromTheMenuShowsWhiteAndAnswersNobody)
{
    // With -1 as the last argument the picker starts white (lightness field 255, first field 000),
    // and moving a bar afterwards sends nothing to the owner.
    picker.pShow(&owner, 200, 50, false, -1);
    EXPECT_TRUE(picker.mblnColorPickerOpen());
    EXPECT_EQ(picker.codeText()->text(), "#FFFFFF");
    EXPECT_EQ(picker.hslText(0)->text(), "000");
    EXPECT_EQ(picker.hslText(2)->text(), "255");
    picker.valueBar(2)->setValue(100);
    EXPECT_TRUE(owner.codes.isEmpty());
}

TEST_F(ColorPickerTest, TypedCodeRoundTripsToTheOpener)
{
    picker.pShow(&owner, 0, 0, false, 0);
    // A lower-case code typed in reaches the owner in upper case. The four-digit "#ff80" that
    // follows leaves both the owner and the model unchanged.
    picker.codeText()->setText(QStringLiteral("#ff8040"));
    EXPECT_EQ(picker.colorBox()->palette().window().color(), QColor(255, 128, 64));
    EXPECT_EQ(owner.codes, QStringList{QStringLiteral("#FF8040")});
    picker.codeText()->setText(QStringLiteral("#ff80"));
    EXPECT_EQ(owner.codes.size(), 1) << "an unfinished code changes nothing";
    EXPECT_EQ(picker.model().code(), "#FF8040");
}

TEST_F(ColorPickerTest, BarsSetTheColourWithoutFeedingBackThemselves)
{
    picker.pShow(&owner, 0, 0, false, 0x2040C0);
    // The codes from opening are cleared, so that only what the bar move sends is counted. Exactly
    // one code arrives, which shows that updating the code box does not push the bar again.
    owner.codes.clear();
    picker.valueBar(2)->setValue(0);
    EXPECT_EQ(picker.codeText()->text(), "#000000");
    EXPECT_EQ(owner.codes, QStringList{QStringLiteral("#000000")});
}

TEST_F(ColorPickerTest, GridLinePressBeforeAnyBlockGivesBlack)
{
    picker.pShow(&owner, 0, 0, false, 0xFFFFFF);
    // (0, 0) is a grid line with no block before it, so it gives black. x 32 falls inside a block,
    // and x 22 is the grid line that follows a block, so it repeats that block's code.
    mouse::press(picker.colorBlocks(), {0, 0});
    EXPECT_EQ(picker.model().code(), "#000000");
    mouse::press(picker.colorBlocks(), {22 + 10, 8});
    const QString block = picker.model().code();
    EXPECT_NE(block, "#000000");
    mouse::press(picker.colorBlocks(), {22, 8});
    EXPECT_EQ(picker.model().code(), block) << "a grid line repeats the last block";
}

TEST_F(ColorPickerTest, FieldPressPicksThePixel)
{
    picker.pShow(&owner, 0, 0, false, 0);
    // At x 3 the field's bottom row (y 87) picks black and its top row (y 0) picks white.
    mouse::press(picker.colorField(), {3, 87});
    EXPECT_EQ(picker.model().code(), "#000000");
    mouse::press(picker.colorField(), {3, 0});
    EXPECT_EQ(picker.model().code(), "#FFFFFF");
}

TEST_F(ColorPickerTest, CopyPutsTheCodeOnTheClipboardAndCloseKeepsTheFlag)
{
    picker.pShow(&owner, 0, 0, false, 0x123456);
    mouse::click(picker.buttons(), {20, 10});
    // 0x123456 comes out as #563412, with the lowest byte written first.
    EXPECT_EQ(clipboard.text(), "#563412");
    // x 20 on the button group copies, and x 140 hides the window. The open flag outlasts the
    // hide, and only pClose clears it.
    mouse::click(picker.buttons(), {140, 10});
    EXPECT_FALSE(picker.isVisible());
    EXPECT_TRUE(picker.mblnColorPickerOpen());
    picker.pClose();
    EXPECT_FALSE(picker.mblnColorPickerOpen());
}

TEST_F(ColorPickerTest, WearsTheToolFrameAndItsCloseButtonActsAsClose)
{
    picker.pShow(&owner, 0, 0, false, 0x123456);
    ctlFormSmallStyle* frame = picker.frame();
    ASSERT_NE(frame, nullptr);
    // The frame spans the picker's full width and is 21 pixels high. Its caption and the window
    // title are the same text.
    EXPECT_EQ(frame->geometry(), QRect(0, 0, picker.width(), 21));
    EXPECT_EQ(frame->controller().frame().caption, "Color Picker");
    EXPECT_EQ(picker.windowTitle(), "Color Picker");
    // A click on the frame's close button acts like the close button in the group: the window
    // hides and the flag stays set.
    mouse::click(frame, frame->closeButtonRect().center());
    EXPECT_FALSE(picker.isVisible());
    EXPECT_TRUE(picker.mblnColorPickerOpen());
}

TEST_F(ColorPickerTest, GoesWithTheWindowThatOpenedItLast)
{
    // The colour-scheme editor closed with the picker open: the picker goes with it, instead of
    // staying on the screen answering nobody.
    auto* scheme = new SchemeEditor;
    scheme->show();
    picker.pShow(scheme, 0, 0, false, 0x123456);
    ASSERT_TRUE(picker.isVisible());
    // The picker was last shown for scheme, so deleting scheme hides it.
    delete scheme;
    EXPECT_FALSE(picker.isVisible());

    // A window that opened it before another did takes it along no more.
    scheme = new SchemeEditor;
    picker.pShow(scheme, 0, 0, false, 0x123456);
    // The later pShow for owner takes the picker over, so deleting the earlier opener leaves it
    // visible.
    picker.pShow(&owner, 0, 0, false, 0x123456);
    delete scheme;
    EXPECT_TRUE(picker.isVisible());
}
