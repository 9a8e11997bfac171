// The message requests the main window builds, what the box shows for them, and their answers.
#include "shell/mainwindow/MessageBuilder.h"

#include <gtest/gtest.h>

namespace {

// Records each answer as a pair of button and message id, in the order received.
struct Answered final : QObject, MsgReturn {
    void pMsgReturn(int buttonIdx, int msgType) override { calls << QPair(buttonIdx, msgType); }
    QList<QPair<int, int>> calls;
};

// rowX, rowY and fontSize are -1, -1 and 0 for every message but 0, and only message 0 is bold.
struct BuiltCase {
    int msgId;
    const char* title;
    QStringList captions;
    QVector<int> widths;
    int rowX;
    int rowY;
    int fontSize;
};

TEST(MessageBuilderTest, EachMessageShowsItsTitleButtonsAndWidths)
{
    const BuiltCase cases[] = {
        {0, "What the Sigma!",
         {"I give up. Give me an F", "I'm dropping the class", "Give me another chance"},
         {134, 134, 145}, 8, 179, 22},
        {1, "Alert: Open Document Limit", {"OK"}, {110}, -1, -1, 0},
        {2, "Alert: Unsaved Documents", {"Don't close", "Close anyway"}, {180, 180}, -1, -1, 0},
        {3, "Alert: Save Document?", {"Yes, Save edits", "No, Don't save", "Cancel, Keep document"},
         {104, 98, 150}, -1, -1, 0},
        {4, "Alert: No Compiler/Interpreter Path", {"Yes, Help me find this path.", "Cancel"},
         {200, 60}, -1, -1, 0},
    };
    for (const BuiltCase& c : cases) {
        SCOPED_TRACE(c.msgId);
        MessageBuilder builder;
        MsgBoxRequest request;
        // fill returns true for each known id. The " 7" is extra text handed to it.
        ASSERT_TRUE(builder.fill(request, c.msgId, " 7"));
        EXPECT_EQ(request.MsgId, c.msgId);
        const MessageBoxContent shown = takeMessageBoxContent(request);
        EXPECT_EQ(shown.caption, c.title);
        EXPECT_TRUE(shown.showPicture);
        EXPECT_EQ(shown.captions, c.captions);
        EXPECT_EQ(shown.widths, c.widths);
        EXPECT_EQ(shown.rowX, c.rowX);
        EXPECT_EQ(shown.rowY, c.rowY);
        EXPECT_EQ(shown.fontSize, c.fontSize);
        // Message 0 is the only one drawn bold.
        EXPECT_EQ(shown.bold, c.msgId == 0);
        // What is used once is cleared; the text stays.
        EXPECT_TRUE(request.Title.isEmpty());
        EXPECT_FALSE(request.UseCustomCaptions);
        EXPECT_EQ(request.ButtonGap, 0);
        EXPECT_EQ(request.NotesFontSize, 0);
        EXPECT_FALSE(request.NotesEmphasis);
        EXPECT_EQ(shown.text, request.Text);
    }
}

// Seven fills show a cycle of six titles: the seventh equals the first. The text is the latest
// title followed by the question "What do you want to do?".
TEST(MessageBuilderTest, SixJokesRepeatInOrder)
{
    MessageBuilder builder;
    MsgBoxRequest request;
    QStringList titles;
    for (int i = 0; i < 7; ++i) {
        builder.fill(request, 0, "");
        titles << request.Title;
    }
    EXPECT_EQ(titles.first(), "What the Sigma!");
    EXPECT_EQ(titles[5], "Tannow doesn't approve of your code.");
    EXPECT_EQ(titles[6], "What the Sigma!");
    EXPECT_EQ(request.Text, "What the Sigma!\r\n\r\nWhat do you want to do?");
}

TEST(MessageBuilderTest, UnknownMessageFillsNothing)
{
    MessageBuilder builder;
    MsgBoxRequest request;
    request.Title = "kept";
    // Id 5 is unknown, so fill returns false and leaves the request's title untouched.
    EXPECT_FALSE(builder.fill(request, 5, ""));
    EXPECT_EQ(request.Title, "kept");
}

// Kind 2 shows OK and Cancel, and kind 0 shows Yes, No and Cancel with gaps of 8 and 8. Kind 7
// sets no buttons and hides the picture.
TEST(MessageBoxContentTest, PlainKindsUseTheStandardButtonsAndOtherKindsNone)
{
    MsgBoxRequest request;
    request.ButtonKind = 2;
    EXPECT_EQ(takeMessageBoxContent(request).captions, QStringList({"OK", "Cancel"}));
    request.ButtonKind = 0;
    MessageBoxContent three = takeMessageBoxContent(request);
    EXPECT_EQ(three.captions, QStringList({"Yes", "No", "Cancel"}));
    EXPECT_EQ(three.gaps, QVector<int>({8, 8}));
    request.ButtonKind = 7;
    MessageBoxContent none = takeMessageBoxContent(request);
    EXPECT_FALSE(none.setButtons);
    EXPECT_FALSE(none.showPicture);
}

TEST(MessageBoxAnswerTest, AnswerReachesAnOwnerThatListensAndIsForgotten)
{
    MsgBoxRequest request;
    request.MsgId = 3;
    {
        Answered owner;
        request.Owner = &owner;
        // The owner receives the button (2) and the request's MsgId (3). The owner is then
        // cleared, so a second answer returns false.
        EXPECT_TRUE(answerMessageBox(request, 2));
        EXPECT_EQ(owner.calls, (QList<QPair<int, int>>{{2, 3}}));
        EXPECT_TRUE(request.Owner.isNull());
        EXPECT_FALSE(answerMessageBox(request, 0));
        request.Owner = &owner;
    }
    // An owner that is gone, or one without pMsgReturn, gets no answer and no error.
    EXPECT_FALSE(answerMessageBox(request, 0));
    QObject deaf;
    request.Owner = &deaf;
    // A plain QObject has no pMsgReturn to call, so the answer returns false.
    EXPECT_FALSE(answerMessageBox(request, 0));
}

} // namespace
