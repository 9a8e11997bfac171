// The texts, captions and widths of the main window's messages and the six code-review jokes.
#include "shell/mainwindow/MessageBuilder.h"

#include <array>

namespace {

struct Joke {
    const char* title;
    const char* text;
};

// A run that reports an error answers with one of these, in turn.
constexpr std::array<Joke, 6> kJokes = {{
    {"What the Sigma!", "What the Sigma!\r\n\r\nWhat do you want to do?"},
    {"Code is L Rizz", "Code is L Rizz\r\n\r\nWhat do you want to do?"},
    {"Code is janky", "Code is janky\r\n\r\nWhat do you want to do?"},
    {"Code is not skibidi", "Code is not skibidi\r\n\r\nWhat do you want to do?"},
    {"Code is not alpha material", "Code is not\r\nalpha material.\r\nWhat do you want to do?"},
    {"Tannow doesn't approve of your code.",
     "Tannow doesn't\r\napprove of your code.\r\nWhat do you want to do?"},
}};

// value() yields an empty caption and width 0 past the end of a list, so a two-button message
// leaves Caption3 empty and Width3 at 0.
void setCustom(MsgBoxRequest& request, const QStringList& captions, const QVector<int>& widths)
{
    request.UseCustomCaptions = true;
    request.Caption1 = captions.value(0);
    request.Caption2 = captions.value(1);
    request.Caption3 = captions.value(2);
    request.Width1 = widths.value(0);
    request.Width2 = widths.value(1);
    request.Width3 = widths.value(2);
}

} // namespace

// With 7 edits this gives " 7", which the save question joins straight after "There are".
QString editCountText(int editCount)
{
    return QStringLiteral(" ") + QString::number(editCount);
}

void MessageBuilder::fillCodeReview(MsgBoxRequest& request)
{
    // The entry is taken before the index advances, so the first code review shows entry 0, the
    // sixth entry 5 and the seventh entry 0 again.
    const Joke& joke = kJokes[std::size_t(mlngJokeIdx)];
    mlngJokeIdx = mlngJokeIdx >= int(kJokes.size()) - 1 ? 0 : mlngJokeIdx + 1;
    // A positive ButtonGap makes the box put this three-button row at its fixed place (x 8, y
    // 179); the gap, font size and bold are cleared by the box once shown.
    request.ButtonKind = int(MsgButtonKind::ThreeButtons);
    request.Title = joke.title;
    request.Text = joke.text;
    setCustom(request,
              {"I give up. Give me an F", "I'm dropping the class", "Give me another chance"},
              {134, 134, 145});
    request.ButtonGap = 8;
    request.NotesFontSize = 22;
    request.NotesEmphasis = true;
}

// Each case sets only the fields its message uses, and MsgId is written only after a known message
// was filled, so an unknown number leaves the request untouched; Owner is never set here.
bool MessageBuilder::fill(MsgBoxRequest& request, int msgId, const QString& text,
                          const QString& docName)
{
    switch (msgId) {
    case int(MsgId::msgCodeReview):
        fillCodeReview(request);
        break;
    case int(MsgId::msgDocLimit):
        request.ButtonKind = int(MsgButtonKind::OneButton);
        request.Title = "Alert: Open Document Limit";
        request.Text = "The limit of open documents have been reached.\r\n\r\n"
                       "Close a document to open another.";
        break;
    case int(MsgId::msgUnsavedDocs):
        request.ButtonKind = int(MsgButtonKind::TwoButtons);
        request.Title = "Alert: Unsaved Documents";
        request.Text = "There are documents with changes\r\nthat haven't been saved.";
        setCustom(request, {"Don't close", "Close anyway"}, {180, 180});
        break;
    case int(MsgId::msgSaveDoc):
        request.ButtonKind = int(MsgButtonKind::ThreeButtons);
        // Three custom buttons answer in order Yes (0), No (1) and Cancel (2), the button index
        // that comes back with the answer.
        request.Title = "Alert: Save Document?";
        // The box stays open while other tabs are clicked: it names the document that "No,
        // Don't save" closes.
        request.Text = "There are" + text + " unsaved edits to this document:\r\n" + docName +
                       "\r\n\r\nDo you want to save the edits?";
        setCustom(request, {"Yes, Save edits", "No, Don't save", "Cancel, Keep document"},
                  {104, 98, 150});
        break;
    case int(MsgId::msgNoInterpreterPath):
        request.ButtonKind = int(MsgButtonKind::TwoButtons);
        request.Title = "Alert: No Compiler/Interpreter Path";
        request.Text = "A Compiler or Interpreter Path must be set.\r\n\r\n"
                       "Do you want to open the Path Finder?";
        setCustom(request, {"Yes, Help me find this path.", "Cancel"}, {200, 60});
        break;
    default:
        return false;
    }
    request.MsgId = msgId;
    return true;
}

// No custom captions are set: the box's one-button row is always a single 110-pixel "OK", whatever
// captions an earlier request left behind.
void MessageBuilder::fillAlert(MsgBoxRequest& request, const QString& title, const QString& text)
{
    request.ButtonKind = int(MsgButtonKind::OneButton);
    request.MsgId = int(MsgId::msgAlert);
    request.Title = title;
    request.Text = text;
}
