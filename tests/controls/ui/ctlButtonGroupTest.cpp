// The button row as a window: size and place from the block, drawn states, clicks and focus.
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/MouseEvents.h"

#include <QApplication>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

class ButtonRowTest : public testing::Test {
protected:
    ButtonRowTest()
    {
        art::addControlSheets(registry);
        host.resize(400, 200);
        row = new ctlButtonGroup(registry, false, &host);
        row->setArtStyle(art::ArtStyle{art::Look::Windows, art::Tint::Plain, true});
        host.show();
    }

    void commitThree(int style = 0)
    {
        BtnGrpProps block;
        block.Count = 3;
        block.Caption = {QStringLiteral("Run"), QStringLiteral("Undo"), QStringLiteral("Stop")};
        block.BtnWidth = {50, 60, 40};
        block.BtnGap = {2, 2, 0};
        block.PosX = 10;
        block.PosY = 20;
        block.Style = style;
        row->pSetBtnGrpProps(block);
    }

    // The cell of the button sheet whose probe colour is at (x, y) of the drawn row.
    QString cellAt(int x, int y) const
    {
        return registry.probeCellAt(art::sheet::SrcButton, row->image().pixel(x, y));
    }

    art::ArtRegistry registry;
    QWidget host;
    ctlButtonGroup* row = nullptr;
};

} // namespace

TEST_F(ButtonRowTest, BlockSetsSizeAndPlace)
{
    commitThree(2);
    // In the 16-pixel captions of style 2 "Stop" needs 42 pixels of its 40: the row grows by 2.
    EXPECT_EQ(row->geometry(), QRect(10, 20, 156, 27));
    EXPECT_EQ(row->image().size(), QSize(156, 27));
}

// The caption is the only thing on a button that is not a face cell of the sheet; it must keep
// the margin from both edges, also where the window asked for a button its caption crowds.
TEST_F(ButtonRowTest, ACaptionKeepsAMarginFromTheButtonsEdges)
{
    const struct {
        const char* caption;
        int width;
    } cases[] = {{"I give up. Give me an F", 134}, {"Give me another chance", 145}, {"OK", 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        BtnGrpProps block = singleButtonProps(QString::fromLatin1(c.caption), c.width, 10, 20);
        block.Style = 1;
        row->pSetBtnGrpProps(block);
        const QImage image = row->image();
        int first = image.width(), last = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (registry.probeCellAt(art::sheet::SrcButton, image.pixel(x, y)).isEmpty()) {
                    first = std::min(first, x);
                    last = x;
                }
            }
        }
        ASSERT_GE(last, 0) << "no caption drawn";
        EXPECT_GE(first, kCaptionMargin);
        EXPECT_LT(last, image.width() - kCaptionMargin);
        EXPECT_GE(image.width(), c.width);
    }
}

TEST_F(ButtonRowTest, FacesComeFromTheStateColumns)
{
    commitThree();
    EXPECT_EQ(cellAt(1, 3), "style0.state0.left");
    EXPECT_EQ(cellAt(25, 3), "style0.state0.middle");
    EXPECT_EQ(cellAt(48, 3), "style0.state0.right");
    mouse::move(row, {80, 10});
    EXPECT_EQ(cellAt(60, 3), "style0.state1.middle") << "hovered";
    EXPECT_EQ(cellAt(25, 3), "style0.state0.middle");
    mouse::press(row, {80, 10});
    EXPECT_EQ(cellAt(60, 3), "style0.state2.middle") << "pressed";
}

TEST_F(ButtonRowTest, ClickReportsTheZeroBasedIndex)
{
    commitThree();
    std::vector<int> clicks;
    QObject::connect(row, &ctlButtonGroup::BtnClick, [&](int index) { clicks.push_back(index); });
    mouse::click(row, {120, 10});
    EXPECT_EQ(clicks, std::vector<int>{2});
    EXPECT_EQ(cellAt(130, 3), "style0.state1.middle") << "the pressed look is gone";
}

// A row that appears under a pointer that does not move (a window opened where the student is
// about to click) gets no move under X11 before the press: the press alone tells where it is.
TEST_F(ButtonRowTest, ClickWithoutAMoveFirstStillCounts)
{
    commitThree();
    std::vector<int> clicks;
    QObject::connect(row, &ctlButtonGroup::BtnClick, [&](int index) { clicks.push_back(index); });
    mouse::press(row, {80, 10});
    mouse::release(row, {80, 10});
    EXPECT_EQ(clicks, std::vector<int>{1});
}

TEST_F(ButtonRowTest, DisabledButtonIsGreyAndSilent)
{
    commitThree();
    row->pSetEnableState(1, false, true);
    int clicks = 0;
    QObject::connect(row, &ctlButtonGroup::BtnClick, [&](int) { ++clicks; });
    mouse::click(row, {20, 10});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(cellAt(25, 3), "style0.state0.middle") << "no hover look";
    int grey = 0;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 50; ++x)
            grey += row->image().pixel(x, y) == qRgb(0x70, 0x70, 0x70);
    EXPECT_GT(grey, 0) << "the caption is drawn in grey";
}

TEST_F(ButtonRowTest, CheckStateDrawsItsTickGlyph)
{
    commitThree();
    row->pSetCheckState(2, 3, true);
    EXPECT_EQ(cellAt(52 + 6 + 2, 1 + 2), "tick2");
    row->pSetCheckState(2, 0, true);
    EXPECT_NE(cellAt(52 + 6 + 2, 1 + 2), "tick2");
}

TEST_F(ButtonRowTest, HoverTimerStopsAfterThePointerLeaves)
{
    commitThree();
    mouse::move(row, {20, 10});
    EXPECT_TRUE(row->hoverTimerActive());
    row->timerTickAt({20, 10});
    EXPECT_TRUE(row->hoverTimerActive());
    row->timerTickAt({20, 50});
    EXPECT_FALSE(row->hoverTimerActive());
    EXPECT_EQ(cellAt(25, 3), "style0.state0.middle");
}

TEST_F(ButtonRowTest, CustomStyleDrawsPictureButtons)
{
    BtnGrpProps block;
    block.Count = 2;
    block.CustomStyle = 1;
    row->pSetBtnGrpProps(block);
    EXPECT_EQ(row->size(), QSize(44, 17));
    mouse::move(row, {30, 8});
    EXPECT_EQ(registry.probeCellAt(art::sheet::SrcBtnCustom, row->image().pixel(30, 8)),
              "button1.state1");
    EXPECT_EQ(registry.probeCellAt(art::sheet::SrcBtnCustom, row->image().pixel(5, 8)),
              "button0.state0");
}

TEST_F(ButtonRowTest, CornerColourPaintsTheFourCorners)
{
    BtnGrpProps block;
    block.Count = 1;
    block.BtnWidth[0] = 30;
    block.CornerColor = 0x0000FF; // red
    row->pSetBtnGrpProps(block);
    for (QPoint corner : {QPoint(0, 0), QPoint(29, 0), QPoint(0, 20), QPoint(29, 20)})
        EXPECT_EQ(row->image().pixel(corner), qRgb(255, 0, 0));
}

TEST_F(ButtonRowTest, FocusGoesBackToTheNamedWindow)
{
    auto* editor = new QWidget(&host);
    editor->setFocusPolicy(Qt::StrongFocus);
    editor->show();
    row->pSetReturnFocusWnd(editor);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(row, &focusIn);
    EXPECT_EQ(host.focusWidget(), editor);
}
