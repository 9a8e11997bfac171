// What running a program needs of the windows around it. The terminal window and the main window
// implement these; the run engine never sees a widget.
#pragma once

#include <QString>
#include <string>
#include <string_view>

class PopUpMenuReturn;

// The kinds of text pUpdate appends, with their numbers. Any other number keeps the colour the
// text was in.
enum class TerminalUpdate : int {
    NoticeWhite = 0,  // followed by an empty line
    NoticeYellow = 1, // followed by an empty line
    ErrorRed = 2,     // the program's error stream
    OutputGreen = 3,  // the program's output stream
};

// The terminal window as the run sees it.
class RunTerminal {
public:
    virtual ~RunTerminal() = default;
    // True while the terminal is shown (mblnTerminalOpen); program output goes to it only then.
    virtual bool terminalOpen() const = 0;
    // Appends single-byte text of the given update type.
    virtual void pUpdate(std::string_view text, TerminalUpdate updateType) = 0;
    // Prepares the terminal for a run (clears it when [Terminal] ClearOnRun is set).
    virtual void pRunStart() = 0;
    // Gives the shown terminal's input line the keyboard: a program about to run may ask for
    // input, and the answer must not land in its source.
    virtual void takeKeyboard() {}
    // Starts (intervalMs above 0) or stops (0) the timer that calls modShell::pShellPoll. The timer
    // must live as long as the run does, not only while the terminal is shown, so a program's
    // output is always drained.
    virtual void pTaskTimerSet(int intervalMs) = 0;
};

// The main window and editor calls that the run makes.
class RunMainWindow {
public:
    virtual ~RunMainWindow() = default;
    // The joke message box (its text does not depend on the arguments).
    virtual void pShowMessage(const QString& text, bool kind) = 0;
    // The program's message box for a standard message; 4 asks for the interpreter path.
    virtual void pShowStandardMessage(int msgType, const QString& text) = 0;
    // The program's message box with one "OK" button, for a failure the student must know of.
    virtual void showAlert(const QString& title, const QString& text) = 0;
    // Queues the upload-error balloon.
    virtual void pShowMessageForUpload(const QString& text) = 0;
    // Shows the terminal beside the main window.
    virtual void pTerminalShow() = 0;
    // The main window's second caption; Full keeps a long path whole.
    virtual void pEditor_CaptionSet(const QString& text, bool full) = 0;
    // The screen effects: stop a running one; the idle count of the housekeeping tick.
    virtual void pEditor_EffectStop(bool restart) = 0;
    virtual void pEditor_EffectIdleTick(bool reset) = 0;
};

// The active document as the run sees it, and the other open documents as far as a file the run
// writes may be theirs too.
class RunDocument {
public:
    virtual ~RunDocument() = default;
    // The document's text as it is saved to a file (CR LF line ends); empty for an empty document.
    virtual std::string pSaveText() const = 0;
    // After "code.py" was written: the document takes that file as its own (name, path, saved).
    virtual void pTakeFilePath(const QString& path) = 0;
    // The file the active document was opened from or saved to; empty for an untitled document
    // or a sample, which have no file of their own. Its program runs in that file's folder,
    // beside the files it reads and the modules it imports.
    virtual QString ownFilePath() const { return {}; }
    // Whether the active document holds edits that its file does not.
    virtual bool hasUnsavedEdits() const { return false; }
    // Saves the active document over its own file as Save does, without a dialog or a message
    // box; the file's other documents turn unsaved as after any save. Empty when written; else
    // the system's reason, for the student.
    virtual QString saveInPlace() { return QStringLiteral("The document has no file."); }
    // path has just been written with the active document's text: the other open documents of
    // that file, by whatever name, no longer match it. They keep their text and turn unsaved, so
    // Save writes it back and closing them asks first. By default the document is the only one
    // open.
    virtual void othersOfFileUnsaved(const QString&) {}
};

// The main window's context menus as the terminal uses them: the terminal's own menu ("Clear",
// "Copy All") pops up from there and answers the terminal registered here.
class TerminalMenuHost {
public:
    virtual ~TerminalMenuHost() = default;
    // The terminal's answer target; null when the terminal goes.
    virtual void attachTerminalMenu(PopUpMenuReturn* terminal) = 0;
    // modMenus.pPopUpMenuShow(5, 3, 0): the terminal menu at the pointer.
    virtual void showTerminalMenu() = 0;
};

// A run without a terminal window (tests, benchmarks): text goes nowhere, no timer runs.
class NullRunTerminal : public RunTerminal {
public:
    bool terminalOpen() const override { return false; }
    void pUpdate(std::string_view, TerminalUpdate) override {}
    void pRunStart() override {}
    void pTaskTimerSet(int) override {}
};

// A run without a main window: its messages, captions and effect calls go nowhere.
class NullRunMainWindow : public RunMainWindow {
public:
    void pShowMessage(const QString&, bool) override {}
    void pShowStandardMessage(int, const QString&) override {}
    void showAlert(const QString&, const QString&) override {}
    void pShowMessageForUpload(const QString&) override {}
    void pTerminalShow() override {}
    void pEditor_CaptionSet(const QString&, bool) override {}
    void pEditor_EffectStop(bool) override {}
    void pEditor_EffectIdleTick(bool) override {}
};
