// What the main window's engine needs from around it: the window itself, the start-up services
// and the close-down services; and what the editor's host asks of the window. Each side
// implements its interface; tests use recording fakes. The editor's own side, which the window
// calls, is editor/EditorInput.h.
#pragma once

#include "editor/EditorHost.h"
#include "editor/EditorInput.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

class QRect;
class QObject;

// The main window as its engine drives it.
class MainWindowView {
public:
    virtual ~MainWindowView() = default;
    // Whether the main window is the window the user works in now.
    virtual bool isForegroundWindow() const = 0;
    virtual void pCaretUpdate(bool show, bool recreate) = 0;
    // frmAboutQV, modeless and owned by the main window.
    virtual void showAboutBox() = 0;
    // The about box brought to the front when it is still open; one the student has closed
    // stays closed.
    virtual void raiseAboutBox() = 0;
    // The queued upload notice; reason is the system's word on why the upload failed (empty when
    // none was given).
    virtual void pShowUploadBalloon(int kind, const QString& reason) = 0;
    // frmMessage.pUpdate(the main window, 100, 80) for the request just filled.
    virtual void showMessageBox() = 0;
    // text shortened in its middle so that it and tail after it fit one line of the message box's
    // text in the box's normal font; text that fits comes back as it is, and tail is always whole.
    virtual QString fitToMessageLine(const QString& text, const QString& tail) const = 0;
    // Unloads the main window: its close sequence runs once the current event has returned.
    virtual void unloadMainWindow() = 0;
    // The main window shown and brought to the front, so that a question about its documents
    // is seen even when it was hidden or minimized.
    virtual void bringToFront() = 0;
    // The launcher closes too once the main window has gone: the program ends.
    virtual void endProgram() = 0;
    // Unloads one window of the close list by its name; a window not loaded is not affected.
    virtual void unloadWindow(const char* name) = 0;
    virtual void showHealthBar(int shieldPercent, int healthPercent) = 0;
    virtual void updateHealthBar(int shieldPercent, int healthPercent) = 0;
    virtual void unloadHealthBar() = 0;
};

// One open document, told apart from any document its slot held before or holds later.
struct DocumentKey {
    int slot = -1;            // the document table's slot; -1: no document
    std::uint64_t serial = 0; // renewed each time the slot gets another document or loses one
    friend bool operator==(const DocumentKey&, const DocumentKey&) = default;
};

// The documents a question can be about. The answer comes later, when another document may be
// the active one; it must still reach the document the question was about, or none at all.
class DocumentTargets {
public:
    virtual ~DocumentTargets() = default;
    virtual DocumentKey activeDocumentKey() const = 0;
    // The slot of the document of key while it is open; -1 once it is gone.
    virtual int slotOf(const DocumentKey& key) const = 0;
    // Runs action with the document of key as the active one, then makes the document that was
    // active before active again. A document that is gone runs nothing and returns false.
    virtual bool withDocument(const DocumentKey& key, const std::function<void()>& action) = 0;
};

// A document table of one document that is always the active one: the answer runs as it is.
class OneDocumentTargets final : public DocumentTargets {
public:
    DocumentKey activeDocumentKey() const override { return {0, 0}; }
    int slotOf(const DocumentKey& key) const override { return key.slot; }
    bool withDocument(const DocumentKey&, const std::function<void()>& action) override
    {
        action();
        return true;
    }
};

// The start-up steps' calls into the settings, folders and auto-complete. Empty members do
// nothing, so a window works before the subsystem behind a member exists.
struct StartupServices {
    std::function<void()> appStartup;               // modIniFileQV.AppStartup
    std::function<void()> dataFolderSetup;          // modSysFileFunctions.pDataFolderSetup
    std::function<void()> createSettingsIfMissing;  // modIniFileQV.pIniFile_CreateIfMissing
    std::function<void()> loadAutoComplete;         // modAutoComplete.pLoadAtStartup
    std::function<void()> settingsCountdownTick;    // one 100 ms step of the settings countdown
    std::function<bool()> startupFast;              // [Startup] Fast: no about box at start
};

// The close sequence's calls into the run, sound and effects subsystems; empty ones do nothing.
struct CloseServices {
    std::function<void()> commClose;        // closes the serial port
    std::function<void()> soundGenClose;    // closes the MIDI output device
    std::function<void()> shellStopFlagSet; // tells a running program's poll to stop
    std::function<void()> regionCleanUp;    // frees the screen-effect regions
};

// The code samples the Open Sample command opens.
struct SampleServices {
    std::function<std::string(int)> pGetSample; // lines ended by CR; empty for an unknown n
    std::function<QString()> pGetSampleTitle;    // title of the sample built last
};

// The code sample chosen last in the File menu.
using ChosenSample = std::function<int()>;

// What the document table asks of the main window it draws in: tabs, the caption, its
// messages, a repaint and the owner of its dialogs.
class EditorWindow {
public:
    virtual ~EditorWindow() = default;
    virtual void pFileTabTask(TabTask task, int tabIdx, const QString& tabText) = 0;
    virtual void pCaptionSet(const QString& text) = 0;
    // The error balloon "This file is open already."; text is not used.
    virtual void pShowErrorMessage(const QString& text) = 0;
    // A failure or notice of the document commands in the program's message box, with "OK".
    virtual void showAlert(const QString& title, const QString& text) = 0;
    // text shortened in its middle so that it and tail after it fit one line of the message
    // box's text.
    virtual QString fitToMessageLine(const QString& text, const QString& tail) const = 0;
    virtual void pShowStandardMessage(int msgType, const QString& text) = 0;
    // The save prompt for a SaveTask (4: open a file through the Open dialog).
    virtual void pPromptToSave(int action) = 0;
    // Repaints this part of the editor view: the window's paint handler asks the editor.
    virtual void updateEditorView(const QRect& area) = 0;
    virtual QObject* dialogOwner() = 0;
    // Places, fills and draws both view scroll bars from the editor's values; bit 8 of
    // updateBits places the thumbs from the values, else the values follow the thumbs.
    virtual void pViewScrollsUpdate(ScrollUpdates updateBits) = 0;
    // Whether the editor draws its caret: only while the main window is the foreground window.
    virtual bool caretShown() const = 0;
    // The editor's context menu, asked for by a right-button release in the editor.
    virtual void showEditorContextMenu(bool libInfoWanted) = 0;
};

// The window of a document table before the main window is loaded and after it is gone: the
// requests go nowhere, no caret is drawn and dialogs have no owner.
class NullEditorWindow final : public EditorWindow {
public:
    void pFileTabTask(TabTask, int, const QString&) override {}
    void pCaptionSet(const QString&) override {}
    void pShowErrorMessage(const QString&) override {}
    void showAlert(const QString&, const QString&) override {}
    QString fitToMessageLine(const QString& text, const QString& tail) const override
    {
        return text + tail;
    }
    void pShowStandardMessage(int, const QString&) override {}
    void pPromptToSave(int) override {}
    void updateEditorView(const QRect&) override {}
    QObject* dialogOwner() override { return nullptr; }
    void pViewScrollsUpdate(ScrollUpdates) override {}
    bool caretShown() const override { return false; }
    void showEditorContextMenu(bool) override {}
};
