// Input routing: the key dispatcher, Ctrl shortcuts, function keys, the key sound, the editor's
// context menu and the outline's line jumps.
#include "ModEditorFixture.h"

namespace {

class EditorInputTest : public ModEditorFixture {};

TEST_F(EditorInputTest, ModifierKeysAloneDoNothing)
{
    settings.Sound.Mode = 1;
    for (int key : {16, 17, 20})
        editor.pEditor_KeyDown(VirtualKey(key), false, key == 16 ? 1 : key == 17 ? 2 : 0);
    EXPECT_EQ(activeText(), "");
    EXPECT_TRUE(host.tones.isEmpty());
    EXPECT_EQ(host.popUpsClosed, 0);
}

TEST_F(EditorInputTest, KeySoundFollowsTheSoundMode)
{
    struct Case {
        int mode;
        QList<int> tones;
    };
    // Typing "a", Backspace, then Ctrl+X.
    for (const Case& c : {Case{0, {}}, Case{1, {'A', 8, 'X'}}, Case{2, {8, 'X'}}}) {
        SCOPED_TRACE(c.mode);
        settings.Sound.Mode = c.mode;
        host.tones.clear();
        type("a");
        editor.pEditor_KeyDown(VirtualKey::Back, false, 0);
        ctrlKey('X');
        EXPECT_EQ(host.tones, c.tones);
    }
}

TEST_F(EditorInputTest, TheToneIsAskedForBeforeTheDocumentTakesTheKey)
{
    settings.Sound.Mode = 1;
    type("ab");
    std::string textAtTone = "<no tone>";
    host.onTone = [&] { textAtTone = activeText(); };
    type("c");
    EXPECT_EQ(textAtTone, "ab");
    EXPECT_EQ(activeText(), "abc");
}

TEST_F(EditorInputTest, F5RunsAndOtherFunctionKeysNeverReachTheDocument)
{
    for (int key = 112; key <= 127; ++key)
        editor.pEditor_KeyDown(VirtualKey(key), false, 0);
    EXPECT_EQ(host.runs, 1);
    EXPECT_EQ(activeText(), "");
    EXPECT_EQ(editor.pEditor_GetEditCnt(), 0);
}

TEST_F(EditorInputTest, CtrlShortcutsReachTheirCommands)
{
    ctrlKey('O');
    EXPECT_EQ(host.prompts, QList<int>({int(SaveTask::OpenFile)}));
    ctrlKey('F');
    EXPECT_EQ(host.findShown, 1);
    type("abc");
    selectFirstCharacters(2);
    ctrlKey('C');
    EXPECT_EQ(clipboard.text(), "ab");
    ctrlKey('X');
    EXPECT_EQ(activeText(), "c");
    ctrlKey('V');
    ctrlKey('V');
    EXPECT_EQ(activeText(), "ababc");
    EXPECT_EQ(host.popUpsClosed, 3); // the plain keys "a", "b", "c"
}

TEST_F(EditorInputTest, ContextMenuUndoUndoesAsCtrlZDoes)
{
    type("ab cd");
    ctrlKey('Z');
    const std::string byCtrlZ = activeText();
    ASSERT_NE(byCtrlZ, "ab cd");
    editor.pEditor_FileNew();
    type("ab cd");
    editor.pEditor_PopUpMenuEvent(0, PopUpItemId::Undo);
    EXPECT_EQ(activeText(), byCtrlZ);
}

TEST_F(EditorInputTest, ContextMenuEditsTheActiveDocument)
{
    type("xy");
    editor.pEditor_PopUpMenuEvent(0, PopUpItemId::Insert2BlankLines);
    EXPECT_EQ(activeText(), "xy\r\r");
    editor.pEditor_PopUpMenuEvent(1, PopUpItemId::Insert3BlankLines); // not the editor's menu
    EXPECT_EQ(activeText(), "xy\r\r");
    selectFirstCharacters(1);
    editor.pEditor_PopUpMenuEvent(0, PopUpItemId::Copy);
    EXPECT_EQ(clipboard.text(), "x");
    editor.pEditor_PopUpMenuEvent(0, PopUpItemId::Delete);
    EXPECT_EQ(activeText(), "y\r\r");
    editor.pEditor_PopUpMenuEvent(0, PopUpItemId::Find);
    EXPECT_EQ(host.findShown, 1);
}

TEST_F(EditorInputTest, MenuCopyAndPasteUseTheSystemClipboard)
{
    clipboard.setText("pasted");
    editor.pEditor_MenuCopyPaste(int(MenuCommand::Paste));
    editor.pEditor_MenuCopyPaste(int(MenuCommand::Undo)); // not a copy or paste
    EXPECT_EQ(activeText(), "pasted");
}

// A paste tells how many characters it left out, in one message for the whole paste.
TEST_F(EditorInputTest, APasteThatLeavesCharactersOutSaysHowMany)
{
    struct Case {
        const char* clipboard; // UTF-8
        const char* pasted;
        const char* alert; // "" for none
    };
    const Case cases[] = {
        {"print(\u201chi\u201d, \"caf\u00e9\")", "print(hi, \"caf\")",
         "Paste: 3 characters that the editor cannot hold were left out of the pasted text."},
        {"x = 1\r\n\ty", "x = 1\r    y", ""},
        {"\U0001F600 ok", " ok",
         "Paste: 1 character that the editor cannot hold was left out of the pasted text."},
        {"\u201c\u201d", "",
         "Paste: 2 characters that the editor cannot hold were left out of the pasted text."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        editor.pEditor_FileNew();
        host.alerts.clear();
        clipboard.setText(QString::fromUtf8(c.clipboard));
        ctrlKey('V');
        EXPECT_EQ(activeText(), c.pasted);
        EXPECT_EQ(host.alerts, *c.alert ? QStringList{QString::fromUtf8(c.alert)} : QStringList());
    }
}

// A text over the paste limit pastes nothing, not even over a selection, and says why: its
// length and the limit. One of exactly the limit is pasted whole and says nothing. The system
// clipboard and a local one are held to the same limit.
TEST_F(EditorInputTest, APasteOverTheLimitSaysWhyNothingWasPasted)
{
    // A program of 17,900 characters as a cut puts it on the clipboard: lines end in CR LF.
    std::string program;
    for (int i = 0; program.size() < 17900; ++i)
        program += "print(" + std::to_string(100000 + i) + ")  # line\r\n";
    program.resize(17900);
    const std::string limit(10000, 'x'), overLimit(10001, 'x');
    struct Case {
        const char* name;
        const std::string& text;
        bool local; // from local clipboard 1, else the system clipboard
        const char* alert;
    };
    const Case cases[] = {
        {"whole program", program, false,
         "Paste: Nothing was pasted: the text holds 17,900 characters, and the editor pastes at "
         "most 10,000 at a time."},
        {"one over", overLimit, false,
         "Paste: Nothing was pasted: the text holds 10,001 characters, and the editor pastes at "
         "most 10,000 at a time."},
        {"one over, local", overLimit, true,
         "Paste: Nothing was pasted: the text holds 10,001 characters, and the editor pastes at "
         "most 10,000 at a time."},
        {"the limit", limit, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editor.pEditor_FileNew();
        type("keep this");
        selectFirstCharacters(4);
        host.alerts.clear();
        clipboard.setText(QString::fromStdString(c.text));
        host.localText = c.text;
        if (c.local)
            editor.pEditor_PopUpMenuEvent(0, PopUpItemId::PasteFromClipboard1);
        else
            ctrlKey('V');
        EXPECT_EQ(host.alerts, *c.alert ? QStringList{c.alert} : QStringList());
        if (*c.alert)
            EXPECT_EQ(activeText(), "keep this");
        else
            EXPECT_EQ(activeText(), c.text + " this");
    }
}

TEST_F(EditorInputTest, OutlineEntriesJumpToTheirLineNumber)
{
    editor.pEditor_OpenSample("a\rb\rc\rd\re\r", "Outline.py");
    editor.pEditor_OutlineGoToLine("3 def c():");
    const int line = editor.activeDocument()->fields().CaretPosLine;
    EXPECT_NE(line, 5);
    editor.pEditor_OutlineGoToLine("x3 def c():");
    editor.pEditor_OutlineGoToLine(" 4 def");
    EXPECT_EQ(editor.activeDocument()->fields().CaretPosLine, line);
}

} // namespace
