// The program's own message box: the request record, the answer interface, and what the box
// shows for a request.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

// The button rows a request can ask for.
enum class MsgButtonKind : int { ThreeButtons = 0, OneButton = 1, TwoButtons = 2 };

// The messages the main window builds; the number comes back unchanged with the answer.
enum class MsgId : int {
    msgCodeReview = 0,
    msgDocLimit = 1,
    msgUnsavedDocs = 2,
    msgSaveDoc = 3,
    msgNoInterpreterPath = 4,
    msgAlert = 5, // a failure or notice of the document commands; its "OK" answers nothing
};

// The answer of the message box to the window that asked. An owner that does not implement it
// gets no answer.
class MsgReturn {
public:
    virtual ~MsgReturn() = default;
    virtual void pMsgReturn(int ButtonIdx, int MsgType) = 0;
    // The box was closed without an answer (its close button): what it asked is withdrawn.
    virtual void messageWithdrawn() {}
};

// One request; the box clears the fields marked "cleared after use" when it shows them.
struct MsgBoxRequest {
    QPointer<QObject> Owner;      // receives pMsgReturn; cleared after the answer
    int ButtonKind = 0;           // a MsgButtonKind value; others show no buttons
    int MsgId = 0;                // passed back with the answer
    QString Title;                // caption of the box; cleared after use
    QString Text;                 // the message; kept
    bool UseCustomCaptions = false; // use Caption1..3 and Width1..3; cleared after use
    QString Caption1;
    QString Caption2;
    QString Caption3;
    int Width1 = 0;
    int Width2 = 0;
    int Width3 = 0;
    int ButtonGap = 0;            // above 0: the row starts at the left; cleared after use
    int NotesFontSize = 0;        // above 0: size of the message text in points; cleared after use
    bool NotesEmphasis = false;   // the message text in bold; cleared after use
};

// What the box shows for one request: its caption, picture, text and button row.
struct MessageBoxContent {
    QString caption;
    bool showPicture = false;
    bool setButtons = false;      // false: the row is left as it was
    QStringList captions;
    QVector<int> widths;
    QVector<int> gaps;            // gap after each button but the last
    bool sameGap = false;
    int rowX = -1;                // -1: the row's own place
    int rowY = -1;
    int fontSize = 0;             // 0: the box's normal size
    bool bold = false;            // false: the normal weight
    QString text;
};

// The box's size in pixels and its place relative to its owner.
constexpr int kMessageBoxWidth = 440;
constexpr int kMessageBoxHeight = 213;

// frmMessage.pUpdate without the window: takes what the request asks for and clears the fields
// that are used once.
MessageBoxContent takeMessageBoxContent(MsgBoxRequest& request);

// The answer to a click on button buttonIdx: calls the owner's pMsgReturn when it has one and
// still exists, then forgets the owner. Returns whether an answer was delivered.
bool answerMessageBox(MsgBoxRequest& request, int buttonIdx);
// The box closed without an answer: tells the owner (when it is a MsgReturn and still exists),
// then forgets the owner.
void withdrawMessageBox(MsgBoxRequest& request);
