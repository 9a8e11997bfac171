// What a document editor tells and asks the rest of the program: the editor module, sound,
// health, auto-complete, file bytes. Each is an interface its owner implements whole; the Null
// classes stand for a subsystem that is not there (a document with no module, a test), and
// tests derive their recorders from them.
#pragma once

#include "common/HealthEvent.h"

#include <QString>
#include <string>
#include <string_view>

class Clipboard;
class TextMeasure;

// The editor module (document table, view, tool windows) as one document sees it.
class EditorNotices {
public:
    virtual ~EditorNotices() = default;
    // The document changed: the module asks the window to repaint what it touched. Documents
    // never draw on their own.
    virtual void pEditor_Redraw() = 0;
    // The view may have moved; with relayout the extents changed too.
    virtual void pEditor_ViewChanged(bool relayout) = 0;
    virtual void pEditor_StatusValuesSet(int slot, int caretColumn, int caretLine, int topLine,
                                         int lineCnt, int rowsPerPage, int charCnt) = 0;
    // The save mark of the document's tab.
    virtual void pEditor_TabNeedToSave(int slot, bool needToSave) = 0;
    virtual void pEditor_OutlineUpdate(const QString& fileName) = 0;
    // Puts text on local clipboard 1..3. Returns false when the clipboard refused it (full),
    // so that a Cut keeps its text.
    virtual bool pEditor_LocalClipboardSet(int clipboardId, const std::string& text) = 0;
    virtual std::string pEditor_LocalClipboardGet(int clipboardId) = 0;
    // The result text of a search, for the find window's status line.
    virtual void pEditor_FindStatus(const QString& text) = 0;
    // Where the view should draw the caret, in pixels of the main window's client area.
    virtual void setCaretPos(int x, int y) = 0;
    // The editor's context menu; libInfoWanted adds its "Show Library Info" item.
    virtual void showEditorContextMenu(bool libInfoWanted) = 0;
    // The Editor Diagnostics dump wanted now: 0 text buffer, 1 colour buffer, 2 both; -1 while
    // the window is not shown, so no dump is built at all.
    virtual int pEditor_DiagMode() const = 0;
    virtual void pEditor_DiagUpdate(const std::string& text) = 0;
};

// The system asterisk sound of a refused insertion.
class EditorSound {
public:
    virtual ~EditorSound() = default;
    virtual void pPlayAsterisk() = 0;
};

// The health value when no health module is attached: events go nowhere.
class NoHealthEvents final : public HealthEvents {
public:
    void pHealthEvent(HealthEvent) override {}
};

// The auto-complete library and its pop-ups.
class AutoCompleteHooks {
public:
    virtual ~AutoCompleteHooks() = default;
    // The library number of a word (text before its first "."), 0 for none, -1 for a blank word.
    virtual int pFindLibrary(const std::string& word) = 0;
    virtual void pTimerStart(int x, int y) = 0;
    virtual void pTimerStop() = 0;
    virtual void pShowLibrary(int x, int y, int library) = 0;
    virtual void pSetCaretPos(int x, int y) = 0;
};

// Whole-file reads and writes of document bytes.
class EditorFileIO {
public:
    virtual ~EditorFileIO() = default;
    // Fills bytes with the file followed by one 0 byte; returns the file length plus one, or -1
    // for an empty, missing or unreadable file.
    virtual int pFileReadBytes(std::string& bytes, const QString& path) = 0;
    // Returns 0 after a complete write, -1 when nothing could be written.
    virtual int pFileWriteBytes(const QString& path, std::string_view bytes) = 0;
};

// A document with no editor module around it: nothing is told, nothing is kept.
class NullEditorNotices : public EditorNotices {
public:
    void pEditor_Redraw() override {}
    void pEditor_ViewChanged(bool) override {}
    void pEditor_StatusValuesSet(int, int, int, int, int, int, int) override {}
    void pEditor_TabNeedToSave(int, bool) override {}
    void pEditor_OutlineUpdate(const QString&) override {}
    bool pEditor_LocalClipboardSet(int, const std::string&) override { return false; }
    std::string pEditor_LocalClipboardGet(int) override { return {}; }
    void pEditor_FindStatus(const QString&) override {}
    void setCaretPos(int, int) override {}
    void showEditorContextMenu(bool) override {}
    int pEditor_DiagMode() const override { return -1; }
    void pEditor_DiagUpdate(const std::string&) override {}
};

// No sound device: a refused insertion is silent.
class NullEditorSound : public EditorSound {
public:
    void pPlayAsterisk() override {}
};

// No auto-complete library: no word is a library name, no pop-up opens.
class NullAutoCompleteHooks : public AutoCompleteHooks {
public:
    int pFindLibrary(const std::string&) override { return 0; }
    void pTimerStart(int, int) override {}
    void pTimerStop() override {}
    void pShowLibrary(int, int, int) override {}
    void pSetCaretPos(int, int) override {}
};

// No files: every read finds nothing, every write fails.
class NullEditorFileIO : public EditorFileIO {
public:
    int pFileReadBytes(std::string&, const QString&) override { return -1; }
    int pFileWriteBytes(const QString&, std::string_view) override { return -1; }
};

// The services one document uses; a null member means the Null class of its interface.
struct EditorServices {
    EditorNotices* notices = nullptr;
    EditorSound* sound = nullptr;
    HealthEvents* health = nullptr;
    AutoCompleteHooks* autoComplete = nullptr;
    EditorFileIO* files = nullptr;
    Clipboard* clipboard = nullptr;
    const TextMeasure* measure = nullptr; // null measures every cell as 0 by 0
};
