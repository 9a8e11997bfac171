// Recording stand-ins for everything a document editor calls, and an in-memory file store.
#pragma once

#include "editor/EditorServices.h"

#include <QMap>
#include <QString>
#include <map>
#include <string>
#include <vector>

// Records what the editor reports, into the public fields below; only the two clipboard calls and
// the diagnostics mode answer back.
class RecordingEditorNotices final : public EditorNotices {
public:
    void pEditor_Redraw() override { ++redraws; }
    void pEditor_ViewChanged(bool relayout) override { viewChanges.push_back(relayout); }
    void pEditor_StatusValuesSet(int slot, int caretColumn, int caretLine, int topLine,
                                 int lineCnt, int rowsPerPage, int charCnt) override
    {
        ++statusSets;
        // Each call replaces lastStatus, in the order slot, caretColumn, caretLine, topLine,
        // lineCnt, rowsPerPage, charCnt, while statusSets counts every call.
        lastStatus = {slot, caretColumn, caretLine, topLine, lineCnt, rowsPerPage, charCnt};
    }
    // The slot is dropped; only the flags are kept, in call order.
    void pEditor_TabNeedToSave(int slot, bool needToSave) override
    {
        saveMarks.push_back(needToSave);
    }
    void pEditor_OutlineUpdate(const QString& fileName) override { outlineUpdates << fileName; }
    bool pEditor_LocalClipboardSet(int clipboardId, const std::string& text) override
    {
        // With refuseLocal set the store is left unchanged and the call reports failure.
        if (refuseLocal)
            return false;
        local[clipboardId] = text;
        return true;
    }
    // An id never set gives an empty string, and operator[] adds that empty entry to the map.
    std::string pEditor_LocalClipboardGet(int clipboardId) override { return local[clipboardId]; }
    void pEditor_FindStatus(const QString& text) override { findStatus << text; }
    void setCaretPos(int x, int y) override
    {
        caretX = x;
        caretY = y;
    }
    void showEditorContextMenu(bool libInfoWanted) override
    {
        contextMenus.push_back(libInfoWanted);
    }
    int pEditor_DiagMode() const override { return diagMode; }
    void pEditor_DiagUpdate(const std::string& text) override { dumps.push_back(text); }

    int redraws = 0;
    std::vector<bool> viewChanges;
    int statusSets = 0;
    std::vector<int> lastStatus;
    std::vector<bool> saveMarks;
    QStringList outlineUpdates;
    QStringList findStatus;
    std::map<int, std::string> local;
    bool refuseLocal = false; // a full local clipboard
    int caretX = 0, caretY = 0;
    std::vector<bool> contextMenus;
    int diagMode = -1; // the diagnostics window is not shown
    std::vector<std::string> dumps;
};

class RecordingEditorSound final : public EditorSound {
public:
    void pPlayAsterisk() override { ++asterisks; }
    int asterisks = 0;
};

class RecordingHealthEvents final : public HealthEvents {
public:
    void pHealthEvent(HealthEvent code) override { events.push_back(code); }
    std::vector<HealthEvent> events;
};

// Knows the libraries it is given, by lower-case name (the text before the first ".").
class FakeAutoComplete final : public AutoCompleteHooks {
public:
    // Every lookup is recorded first, the empty one included.
    int pFindLibrary(const std::string& word) override
    {
        lookups.push_back(word);
        if (word.empty())
            return -1;
        // Each byte becomes one character; surrounding spaces are trimmed.
        QString name = QString::fromLatin1(word.data(), qsizetype(word.size())).trimmed();
        const qsizetype dot = name.indexOf('.');
        // Only a dot after the first character cuts the name: " Servo.h" gives "servo", while ".h"
        // stays whole.
        if (dot > 0)
            name = name.left(dot);
        // An unknown name answers 0, unlike the -1 of an empty word.
        return libraries.value(name.toLower(), 0);
    }
    void pTimerStart(int x, int y) override { timerStarts.push_back({x, y}); }
    void pTimerStop() override { ++timerStops; }
    void pShowLibrary(int x, int y, int library) override { shown.push_back({x, y, library}); }
    void pSetCaretPos(int x, int y) override { caretPositions.push_back({x, y}); }

    QMap<QString, int> libraries;
    std::vector<std::string> lookups;
    std::vector<std::vector<int>> timerStarts;
    int timerStops = 0;
    std::vector<std::vector<int>> shown;
    std::vector<std::vector<int>> caretPositions;
};

// Files in memory; a path listed in readOnly refuses writes.
class FakeEditorFiles final : public EditorFileIO {
public:
    int pFileReadBytes(std::string& bytes, const QString& path) override
    {
        // A missing or empty file reads as a failure, -1.
        if (!files.contains(path) || files[path].empty())
            return -1;
        bytes = files[path];
        // A terminating NUL is appended and counted: "abc" returns 4.
        bytes.push_back('\0');
        return int(bytes.size());
    }
    int pFileWriteBytes(const QString& path, std::string_view bytes) override
    {
        // Refused writes are counted too.
        ++writes;
        if (readOnly.contains(path))
            return -1;
        // The whole content is replaced, not appended to.
        files[path] = std::string(bytes);
        return 0;
    }

    QMap<QString, std::string> files;
    QStringList readOnly;
    int writes = 0;
};
