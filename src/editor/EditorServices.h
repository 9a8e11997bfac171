// What a document editor tells and asks the rest of the program: the editor module, sound,
// health, auto-complete, file bytes. Each method does nothing by default, so a missing subsystem
// is simply silent; the owners override what they serve and tests record the calls.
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
    // The central repaint; documents never draw on their own.
    virtual void pEditor_Redraw() {}
    // The view may have moved; with relayout the extents changed too.
    virtual void pEditor_ViewChanged(bool relayout) {}
    virtual void pEditor_StatusValuesSet(int slot, int caretColumn, int caretLine, int topLine,
                                         int lineCnt, int rowsPerPage, int charCnt)
    {
    }
    // The save mark of the document's tab.
    virtual void pEditor_TabNeedToSave(int slot, bool needToSave) {}
    virtual void pEditor_OutlineUpdate(const QString& fileName) {}
    // Puts text on local clipboard 1..3. Returns false when the clipboard refused it (full),
    // so that a Cut keeps its text.
    virtual bool pEditor_LocalClipboardSet(int clipboardId, const std::string& text)
    {
        return false;
    }
    virtual std::string pEditor_LocalClipboardGet(int clipboardId) { return {}; }
    // The result text of a search, for the find window's status line.
    virtual void pEditor_FindStatus(const QString& text) {}
    // Where the view should draw the caret, in pixels of the main window's client area.
    virtual void setCaretPos(int x, int y) {}
    // The editor's context menu; libInfoWanted adds its "Show Library Info" item.
    virtual void showEditorContextMenu(bool libInfoWanted) {}
    // The Editor Diagnostics dump wanted now: 0 text buffer, 1 colour buffer, 2 both; -1 while
    // the window is not shown, so no dump is built at all.
    virtual int pEditor_DiagMode() const { return -1; }
    virtual void pEditor_DiagUpdate(const std::string& text) {}
};

// The system asterisk sound of a refused insertion.
class EditorSound {
public:
    virtual ~EditorSound() = default;
    virtual void pPlayAsterisk() {}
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
    virtual int pFindLibrary(const std::string& word) { return 0; }
    virtual void pTimerStart(int x, int y) {}
    virtual void pTimerStop() {}
    virtual void pShowLibrary(int x, int y, int library) {}
    virtual void pSetCaretPos(int x, int y) {}
};

// Whole-file reads and writes of document bytes.
class EditorFileIO {
public:
    virtual ~EditorFileIO() = default;
    // Fills bytes with the file followed by one 0 byte; returns the file length plus one, or -1
    // for an empty, missing or unreadable file.
    virtual int pFileReadBytes(std::string& bytes, const QString& path) { return -1; }
    // Returns 0 after a complete write, -1 when nothing could be written.
    virtual int pFileWriteBytes(const QString& path, std::string_view bytes) { return -1; }
};

// The services one document uses; a null member means the do-nothing default.
struct EditorServices {
    EditorNotices* notices = nullptr;
    EditorSound* sound = nullptr;
    HealthEvents* health = nullptr;
    AutoCompleteHooks* autoComplete = nullptr;
    EditorFileIO* files = nullptr;
    Clipboard* clipboard = nullptr;
    const TextMeasure* measure = nullptr; // null measures every cell as 0 by 0
};
