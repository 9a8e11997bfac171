// The help pop-up: sizes from the measured text, scroll bars, kept position, emptied buffer.
#include "controls/art/ArtRegistry.h"
#include "controls/art/FrameSheets.h"
#include "controls/ui/MouseEvents.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "controls/ui/frmHelpPopup.h"
#include "common/QtTextMeasure.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeTextMeasure.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// Courier New 9 point is 12 pixels; the fake measures 6 x 15 a character there.
art::ArtRegistry frameArt()
{
    // Only the frame sheets are added: the pop-up's ctlFormSmallStyle is drawn from them.
    art::ArtRegistry registry;
    art::addFrameSheets(registry);
    return registry;
}

// pUpdateAndShow takes the buffer, lineLenMax and lineNum by reference. request copies the text
// into a buffer, sets 80 and 3 before each call, and reads all three back afterwards so that tests
// can see what the pop-up left in them.
class HelpPopupTest : public testing::Test {
protected:
    void request(const QString& text, QWidget* owner = nullptr)
    {
        QString buffer = text;
        lineLenMax = 80;
        lineNum = 3;
        popup.pUpdateAndShow(20, 10, QStringLiteral("Help:  Find"), buffer, lineLenMax, lineNum,
                             owner);
        leftOver = buffer;
    }

    FakeTextMeasure measure;
    art::ArtRegistry art = frameArt();
    FakeClock clock;
    // The pop-up is declared after measure, art and clock, so those three are built first and
    // outlive it.
    frmHelpPopup popup{measure, art, clock};
    QString leftOver;
    int lineLenMax = 0;
    int lineNum = 0;
};

} // namespace

TEST_F(HelpPopupTest, EmptyTextGivesTheSmallestWindow)
{
    request(QString());
    // With no text, the pop-up takes its floor of 100 by 50 pixels and turns both scroll bars off.
    EXPECT_EQ(popup.size(), QSize(100, 50));
    EXPECT_EQ(popup.textBox()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(popup.textBox()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(HelpPopupTest, SizeFollowsTheTextAndTheCallersBufferIsEmptied)
{
    request(QStringLiteral("Find text\r\nin the document\r\nF3 finds the next"));
    // Worked numbers: the longest line, "F3 finds the next", is 17 characters, or 102 pixels, plus
    // 16, which makes 118 wide. Three lines of 15 pixels plus 10 plus 23 make 78 high. The width
    // follows the measured text and not the 80 passed in.
    EXPECT_EQ(popup.geometry(), QRect(20, 10, 17 * 6 + 16, 3 * 15 + 10 + 23));
    EXPECT_EQ(popup.textBox()->geometry(), QRect(3, 20, 17 * 6 + 10, 45 + 10));
    EXPECT_TRUE(leftOver.isEmpty());
    EXPECT_EQ(lineLenMax, 0);
    EXPECT_EQ(lineNum, 0);
    EXPECT_EQ(popup.caption(), "Help:  Find");
}

TEST_F(HelpPopupTest, TooLongTextScrollsInsideTheLargestWindow)
{
    QString tall;
    for (int i = 0; i < 200; ++i)
        tall += QStringLiteral("line\r\n");
    request(tall);
    // 200 lines are held to a height of 700, with a vertical bar; the box is 23 pixels shorter,
    // the same 23 added in the height formula. 200 x's, 1200 pixels wide, are held to 800.
    EXPECT_EQ(popup.height(), 700);
    EXPECT_EQ(popup.textBox()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(popup.textBox()->height(), 677);
    request(QString(200, QLatin1Char('x')));
    EXPECT_EQ(popup.width(), 800);
    EXPECT_EQ(popup.textBox()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(HelpPopupTest, SecondRequestKeepsThePlaceTheUserLeftItIn)
{
    QWidget owner;
    request(QStringLiteral("one"), &owner);
    ASSERT_TRUE(popup.isShownFlag());
    // A move between two requests for the same owner is kept. Only the size changes, to 31
    // characters of 6 pixels plus 16, which is 202.
    popup.move(300, 200);
    request(QStringLiteral("a much longer line of help text"), &owner);
    EXPECT_EQ(popup.pos(), QPoint(300, 200));
    EXPECT_EQ(popup.width(), 31 * 6 + 16);
    // CloseRequest clears the shown flag, so the next request is placed at the given (20, 10)
    // again.
    popup.CloseRequest();
    EXPECT_FALSE(popup.isShownFlag());
    request(QStringLiteral("again"), &owner);
    EXPECT_EQ(popup.pos(), QPoint(20, 10));
}

TEST_F(HelpPopupTest, WearsTheToolFrameWithTheCaptionAndItsCloseButtonCloses)
{
    QWidget owner;
    request(QStringLiteral("one"), &owner);
    clock.advance(FormSmallStyleController::RedrawInterval);
    request(QStringLiteral("two"), &owner);
    ctlFormSmallStyle* frame = popup.frame();
    ASSERT_NE(frame, nullptr);
    // The frame spans the pop-up's width, is 21 pixels high and shows the caption. Its close
    // button clears the shown flag and hides the window.
    EXPECT_EQ(frame->geometry(), QRect(0, 0, popup.width(), 21));
    EXPECT_EQ(frame->controller().frame().caption, "Help:  Find");
    mouse::click(frame, frame->closeButtonRect().center());
    EXPECT_FALSE(popup.isShownFlag());
    EXPECT_FALSE(popup.isVisible());
}

TEST(HelpPopupFontTest, LongestLineFitsTheBoxSizedForIt)
{
    // With real fonts: the text box must draw in the font it was measured in, or a line whose
    // glyphs advance in fractions of a pixel runs past the box and loses its last letters.
    QtTextMeasure measure;
    art::ArtRegistry art = frameArt();
    FakeClock clock;
    frmHelpPopup popup(measure, art, clock);
    const QString longest =
        QStringLiteral(" QV Coder utilizes an advanced AI search engine, which sometimes hallucinates.");
    QString text = longest + QStringLiteral("\r\n short");
    // Here lineLenMax and lineNum match the text passed in: the longest line's length and two
    // lines.
    int lineLenMax = int(longest.size());
    int lineNum = 2;
    popup.pUpdateAndShow(20, 10, QStringLiteral("Help:  Find"), text, lineLenMax, lineNum, nullptr);
    QPlainTextEdit* box = popup.textBox();
    const QTextBlock first = box->document()->firstBlock();
    ASSERT_EQ(first.text(), longest);
    ASSERT_GE(first.layout()->lineCount(), 1);
    const qreal drawn = first.layout()->lineAt(0).naturalTextWidth();
    // The room is the box's content width less the document margin on both sides. The first
    // block's first line must fit within it without wrapping past the box.
    const qreal room = box->contentsRect().width() - 2 * box->document()->documentMargin();
    EXPECT_LE(drawn, room);
}
