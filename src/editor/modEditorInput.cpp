// modEditor's input routing: keys with the Ctrl shortcuts and the key sound, mouse and scroll
// events, clipboards, the editor's context menu and the tool windows' calls.
#include "editor/modEditor.h"

#include "common/AppSettings.h"

#include <QLocale>

namespace {

using V = VirtualKey;

constexpr int kSoundEveryKey = 1, kSoundDeletesOnly = 2;

} // namespace

void modEditor::pEditor_KeyDown(VirtualKey KeyCode, bool CapsLock, int Shift)
{
    if (KeyCode == V::Shift || KeyCode == V::Control || KeyCode == V::CapsLock)
        return;
    const bool ctrl = (Shift & clsEditorBox::kCtrlBit) != 0;
    const bool shiftHeld = (Shift & clsEditorBox::kShiftBit) != 0;
    const bool functionKey = KeyCode >= V::F1 && KeyCode <= V::F16;
    // The key's tone goes out first: it depends on the key alone, and the document's work (the
    // edit, its colouring and the redraw) would otherwise hold it back by a noticeable time.
    if (!functionKey)
        pEditor_KeySound(KeyCode, ctrl);
    if (ctrl)
        pEditor_KeyCtrl(KeyCode, shiftHeld);
    else
        m_host.closeAutoCompletePopUps();
    if (functionKey) {
        pEditor_KeyFunction(int(KeyCode) - int(V::F1) + 1, shiftHeld);
        return;
    }
    // A Ctrl shortcut may have closed or replaced the document.
    if (clsEditorBox* doc = active())
        doc->pKeyPress(KeyCode, CapsLock, Shift);
}

void modEditor::pEditor_KeyCtrl(VirtualKey KeyCode, bool ShiftHeld)
{
    switch (KeyCode) {
    case V::X: pEditor_ClipboardCopyCut(0, true); break;
    case V::C: pEditor_ClipboardCopyCut(0, false); break;
    case V::V: pEditor_ClipboardPaste(0); break;
    case V::Z: pEditor_Undo(); break;
    case V::F: m_host.pFindShow(); break;
    case V::I:
        if (clsEditorBox* doc = active())
            doc->pShowLibInfo();
        break;
    case V::D: m_host.effectToggleDance(); break;
    case V::M: m_host.effectToggleMoshPit(); break;
    case V::O: m_host.pPromptToSave(SaveTask::OpenFile); break;
    case V::S: pEditor_FileSave(ShiftHeld); break;
    case V::Equal: pEditor_ZoomSet(1, false); break;
    case V::Minus: pEditor_ZoomSet(-1, false); break;
    case V::D0: pEditor_ZoomSet(0, false); break;
    default: break;
    }
}

void modEditor::pEditor_KeyFunction(int FKey, bool)
{
    if (FKey == 5)
        pEditor_Run();
}

void modEditor::pEditor_KeySound(VirtualKey Key, bool CtrlHeld)
{
    const int mode = m_settings.Sound.Mode;
    const bool sounds = mode == kSoundEveryKey ||
                        (mode == kSoundDeletesOnly &&
                         (Key == V::Back || (CtrlHeld && Key == V::X)));
    // The tone's pitch is the key's number.
    if (sounds)
        m_host.pKeyPressTone(int(Key) & 0xFF);
}

void modEditor::pEditor_MouseDown(int Button, int Shift, double X, double Y)
{
    m_host.effectStop();
    if (clsEditorBox* doc = active())
        doc->pMouseDown(Button, Shift, X, Y);
}

void modEditor::pEditor_MouseMove(int Button, int Shift, double X, double Y)
{
    if (clsEditorBox* doc = active())
        doc->pMouseMove(Button, Shift, X, Y);
}

void modEditor::pEditor_MouseUp(int Button, int Shift, double X, double Y)
{
    if (clsEditorBox* doc = active())
        doc->pMouseUp(Button, Shift, X, Y);
}

void modEditor::pEditor_MouseDblClick()
{
    if (clsEditorBox* doc = active())
        doc->pMouseDblClick(0, 0, 0, 0);
}

void modEditor::pEditor_MouseTripleClick()
{
    if (clsEditorBox* doc = active())
        doc->pMouseTripleClick();
}

void modEditor::pEditor_ScrollEvent(double Value, bool Vert)
{
    m_host.effectStop();
    if (clsEditorBox* doc = active())
        doc->pScrollEvent(Value, Vert);
    pEditor_Refresh();
}

void modEditor::pEditor_ClipboardCopyCut(int ClipboardId, bool Cut)
{
    if (clsEditorBox* doc = active())
        doc->pClipboardCopyCut(ClipboardId, Cut);
}

// A paste that left characters out says how many, once for the whole paste, as opening a file
// does: curly quotes or accents from a web page otherwise vanish without a word. A text too long
// to paste says so too, with its length and the limit: a student who cut a whole program to
// paste it back would otherwise find the document empty and not know why.
void modEditor::pEditor_ClipboardPaste(int ClipboardId)
{
    clsEditorBox* doc = active();
    if (!doc)
        return;
    const clsEditorBox::PasteOutcome outcome = doc->pClipboardPaste(ClipboardId);
    if (outcome.tooLong > 0) {
        const QLocale english(QLocale::English);
        m_host.showAlert(QStringLiteral("Paste"),
                         QStringLiteral("Nothing was pasted: the text holds %1 characters, and "
                                        "the editor pastes at most %2 at a time.")
                             .arg(english.toString(outcome.tooLong),
                                  english.toString(doc->fields().PasteLenMax)));
    } else if (outcome.leftOut > 0) {
        m_host.showAlert(QStringLiteral("Paste"), leftOutOf(outcome.leftOut, "character") +
                                                      QStringLiteral(" the pasted text."));
    }
}

void modEditor::pEditor_MenuCopyPaste(int Cmd)
{
    if (Cmd != int(MenuCommand::Copy) && Cmd != int(MenuCommand::Paste))
        return;
    m_host.effectStop();
    if (Cmd == int(MenuCommand::Copy))
        pEditor_ClipboardCopyCut(0, false);
    else
        pEditor_ClipboardPaste(0);
}

void modEditor::pEditor_Undo()
{
    if (clsEditorBox* doc = active())
        doc->pUndo();
}

// Undo here is the document's own undo, the same as Ctrl+Z and the main menu's Undo.
void modEditor::pEditor_PopUpMenuEvent(int Context, PopUpItemId Command)
{
    clsEditorBox* doc = active();
    if (Context != 0 || !doc)
        return;
    const int item = int(Command);
    switch (Command) {
    case PopUpItemId::Undo: pEditor_Undo(); break;
    case PopUpItemId::Cut: pEditor_ClipboardCopyCut(0, true); break;
    case PopUpItemId::Copy: pEditor_ClipboardCopyCut(0, false); break;
    case PopUpItemId::Paste: pEditor_ClipboardPaste(0); break;
    case PopUpItemId::Delete: doc->pDeleteMenuEvent(); break;
    case PopUpItemId::CopyToClipboard1:
    case PopUpItemId::CopyToClipboard2:
    case PopUpItemId::CopyToClipboard3:
        pEditor_ClipboardCopyCut(item - int(PopUpItemId::CopyToClipboard1) + 1, false);
        break;
    case PopUpItemId::PasteFromClipboard1:
    case PopUpItemId::PasteFromClipboard2:
    case PopUpItemId::PasteFromClipboard3:
        pEditor_ClipboardPaste(item - int(PopUpItemId::PasteFromClipboard1) + 1);
        break;
    case PopUpItemId::Find: m_host.pFindShow(); break;
    case PopUpItemId::ShowLibraryInfo: m_host.showLibInfoAtCaret(); break;
    case PopUpItemId::InsertBlankLine:
    case PopUpItemId::Insert2BlankLines:
    case PopUpItemId::Insert3BlankLines:
        doc->pInsertBlankLines(item - int(PopUpItemId::InsertBlankLine) + 1);
        break;
    case PopUpItemId::ShowOutline: m_host.showOutline(); break;
    case PopUpItemId::ShowClipboard: m_host.showClipboards(); break;
    default: break;
    }
}

void modEditor::pEditor_InsertText(std::string_view Text)
{
    if (clsEditorBox* doc = active())
        doc->pInsertText(Text);
    m_host.focusMainWindow();
}

// An outline entry starts with its line number and a blank: "12 def run():".
void modEditor::pEditor_OutlineGoToLine(const QString& ItemText)
{
    const int blank = ItemText.indexOf(' ');
    if (blank < 1)
        return;
    bool ok = false;
    const int line = ItemText.left(blank).toInt(&ok);
    clsEditorBox* doc = active();
    if (ok && doc)
        doc->pHighlightLine(line);
}

int modEditor::pEditor_GetOutlineItemNum()
{
    clsEditorBox* doc = active();
    return doc ? doc->pGetOutlineItemNum() : 0;
}

std::string modEditor::pEditor_GetOutlineItem(int Index)
{
    clsEditorBox* doc = active();
    return doc ? doc->pGetOutlineItem(Index) : std::string();
}

void modEditor::pEditor_Find(int Mode)
{
    clsEditorBox* doc = active();
    if (!doc || Mode < 0 || Mode > 2)
        return;
    doc->pFind(m_findState, Mode == 1, Mode == 2);
}

std::string modEditor::pEditor_GetSelectedText() const
{
    const clsEditorBox* doc = activeDocument();
    return doc ? doc->pGetSelectedText() : std::string();
}

void modEditor::pEditor_OutlineUpdate(const QString& fileName) { m_host.outlineUpdate(fileName); }

bool modEditor::pEditor_LocalClipboardSet(int clipboardId, const std::string& text)
{
    return m_host.localClipboardSet(clipboardId, text);
}

std::string modEditor::pEditor_LocalClipboardGet(int clipboardId)
{
    return m_host.localClipboardGet(clipboardId);
}
