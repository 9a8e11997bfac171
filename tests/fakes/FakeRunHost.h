// Recording stand-ins for the windows around a run: the terminal, the main window, the active
// document and the health value. Tests assert on what they recorded.
#pragma once

#include "common/HealthEvent.h"
#include "run/RunHost.h"

#include <QFile>

#include <algorithm>
#include <string>
#include <vector>

class FakeRunTerminal final : public RunTerminal {
public:
    struct Update {
        std::string text;
        int type;
        friend bool operator==(const Update&, const Update&) = default;
    };

    bool open = true;
    std::vector<Update> updates;
    std::vector<int> timerSettings; // every pTaskTimerSet interval, in order
    int runStarts = 0;
    int keyboardTakes = 0; // takeKeyboard calls

    bool terminalOpen() const override { return open; }
    void pUpdate(std::string_view text, TerminalUpdate updateType) override
    {
        updates.push_back({std::string(text), int(updateType)});
    }
    void pRunStart() override { ++runStarts; }
    void takeKeyboard() override { ++keyboardTakes; }
    void pTaskTimerSet(int intervalMs) override { timerSettings.push_back(intervalMs); }

    // Everything of one update type, joined.
    std::string textOfType(TerminalUpdate type) const
    {
        std::string all;
        for (const Update& update : updates) {
            if (update.type == int(type))
                all += update.text;
        }
        return all;
    }
};

class FakeRunMainWindow final : public RunMainWindow {
public:
    int jokeBoxes = 0;
    std::vector<int> standardMessages;
    std::vector<QString> alertTitles;
    int uploadBalloons = 0;
    int terminalShows = 0;
    std::vector<QString> captions;
    int effectStops = 0;
    int effectIdleTicks = 0;

    void pShowMessage(const QString&, bool) override { ++jokeBoxes; }
    void pShowStandardMessage(int msgType, const QString&) override
    {
        standardMessages.push_back(msgType);
    }
    void showAlert(const QString& title, const QString&) override { alertTitles.push_back(title); }
    void pShowMessageForUpload(const QString&) override { ++uploadBalloons; }
    void pTerminalShow() override { ++terminalShows; }
    void pEditor_CaptionSet(const QString& text, bool) override { captions.push_back(text); }
    void pEditor_EffectStop(bool) override { ++effectStops; }
    void pEditor_EffectIdleTick(bool) override { ++effectIdleTicks; }
};

// The active document, untitled unless given a file, and the other open documents by their
// files. A save in place writes the text to the file, unless a failure is set.
class FakeRunDocument final : public RunDocument {
public:
    struct Other {
        QString path;
        bool unsaved = false;
    };

    std::string text = "print(\"hello\")\r\n";
    std::vector<QString> takenPaths;
    QString filePath;      // the active document's own file; empty: untitled
    bool unsaved = false;  // it holds edits its file does not
    QString saveFailure;   // the reason saveInPlace gives; empty: it writes
    int inPlaceSaves = 0;  // saveInPlace calls
    std::vector<Other> others;

    std::string pSaveText() const override { return text; }
    void pTakeFilePath(const QString& path) override
    {
        takenPaths.push_back(path);
        filePath = path;
        unsaved = false;
    }
    QString ownFilePath() const override { return filePath; }
    bool hasUnsavedEdits() const override { return unsaved; }
    QString saveInPlace() override
    {
        ++inPlaceSaves;
        if (!saveFailure.isEmpty())
            return saveFailure;
        QFile file(filePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) < 0)
            return file.errorString();
        unsaved = false;
        return {};
    }
    void othersOfFileUnsaved(const QString& path) override
    {
        for (Other& other : others) {
            if (other.path == path)
                other.unsaved = true;
        }
    }
};

class FakeHealthEvents final : public HealthEvents {
public:
    std::vector<HealthEvent> events;
    void pHealthEvent(HealthEvent code) override { events.push_back(code); }
    int count(HealthEvent code) const
    {
        return int(std::count(events.begin(), events.end(), code));
    }
};
