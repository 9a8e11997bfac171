// What the message box shows for a request, and how its answer reaches the owner.
#include "shell/mainwindow/MsgBoxRequest.h"

namespace {

// Takes the first count captions and widths with a 6-pixel gap between neighbours, so three
// buttons get two gaps; clearing UseCustomCaptions makes the custom row last for this one showing.
void fillCustomRow(MsgBoxRequest& request, MessageBoxContent& content, int count)
{
    request.UseCustomCaptions = false;
    content.captions = QStringList{request.Caption1, request.Caption2, request.Caption3}.mid(0, count);
    content.widths = QVector<int>{request.Width1, request.Width2, request.Width3}.mid(0, count);
    content.gaps = QVector<int>(count - 1, 6);
    content.sameGap = true;
}

void fillButtons(MsgBoxRequest& request, MessageBoxContent& content)
{
    // The flag is read before fillCustomRow clears it.
    const bool custom = request.UseCustomCaptions;
    switch (request.ButtonKind) {
    case int(MsgButtonKind::OneButton):
        content.captions = {"OK"};
        content.widths = {110};
        break;
    case int(MsgButtonKind::TwoButtons):
        if (!custom) {
            content.captions = {"OK", "Cancel"};
            content.widths = {110, 110};
            content.gaps = {8};
            break;
        }
        fillCustomRow(request, content, 2);
        // For two buttons a positive ButtonGap is itself the row's x; for three it only picks the
        // fixed place 8, 179. Either way it is cleared.
        if (request.ButtonGap > 0)
            content.rowX = request.ButtonGap;
        request.ButtonGap = 0;
        break;
    case int(MsgButtonKind::ThreeButtons):
        if (!custom) {
            content.captions = {"Yes", "No", "Cancel"};
            content.widths = {110, 110, 110};
            content.gaps = {8, 8};
            break;
        }
        fillCustomRow(request, content, 3);
        if (request.ButtonGap > 0) {
            content.rowX = 8;
            content.rowY = 179;
        }
        request.ButtonGap = 0;
        break;
    // An unknown ButtonKind returns before setButtons and showPicture are set, so the box keeps
    // the row it had.
    default:
        return;
    }
    content.showPicture = true;
    content.setButtons = true;
}

} // namespace

// Title, the custom flag, ButtonGap, the font size and bold are consumed here; Text, the captions,
// widths, MsgId and Owner stay in the request.
MessageBoxContent takeMessageBoxContent(MsgBoxRequest& request)
{
    MessageBoxContent content;
    content.caption = request.Title;
    request.Title.clear();
    fillButtons(request, content);
    if (request.NotesFontSize > 0) {
        content.fontSize = request.NotesFontSize;
        request.NotesFontSize = 0;
    }
    if (request.NotesEmphasis) {
        content.bold = true;
        request.NotesEmphasis = false;
    }
    content.text = request.Text;
    return content;
}

bool answerMessageBox(MsgBoxRequest& request, int buttonIdx)
{
    // The owner may be gone (a main window that quit meanwhile); the QPointer is then null.
    QObject* owner = request.Owner;
    // The owner is forgotten before the call, so a pMsgReturn that fills a new request with its
    // own owner keeps it, and a second click delivers nothing.
    request.Owner = nullptr;
    auto* target = dynamic_cast<MsgReturn*>(owner);
    if (!target)
        return false;
    target->pMsgReturn(buttonIdx, request.MsgId);
    return true;
}

// An owner that is gone or not a MsgReturn is forgotten without any call.
void withdrawMessageBox(MsgBoxRequest& request)
{
    QObject* owner = request.Owner;
    request.Owner = nullptr;
    if (auto* target = dynamic_cast<MsgReturn*>(owner))
        target->messageWithdrawn();
}
