// The preferences window without its window: which setting each check box, list and text box
// shows, and the store-and-save-at-once rule every change follows.
#pragma once

#include "common/AppSettings.h"
#include "platform/Color.h"
#include "run/search/InterpreterLines.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class IniSectionSaver;

// What a change in the preferences tells the rest of the program. Empty members do nothing.
struct PreferencesHooks {
    // The open documents take TabExpand, the sound mode and the typing aids at once.
    std::function<void()> editorSettingsCopy;
    // The main window's Run or Upload buttons, then a repaint of the editor view.
    std::function<void(BoardMode)> updateMode;
    std::function<void()> editorRedraw;
    // The run's side: an open terminal's buttons follow, and leaving CircuitPython mode closes
    // the board connection.
    std::function<void(BoardMode)> terminalUpdateMode;
    // The auto-complete loader's status line and its colour.
    std::function<void(QString&, Color&)> autoCompleteStatus;
    // Opens the settings file, which exists, in the desktop's text editor; false when the
    // desktop has no program that would open it.
    std::function<bool(const QString&)> openTextFile;
    // The program's message box, for what the student must be told.
    std::function<void(const QString& title, const QString& text)> showAlert;
};

// One check box: its caption, the yes/no field it shows and the section it saves.
struct PrefCheck {
    int index;
    const char* caption;
    bool& (*field)(AppSettings&);
    std::int32_t section;
    bool editorCopy; // the open documents take the change at once
};

// One drop-down list: caption, entries, and how the selection maps to its field.
struct PrefList {
    int index;
    const char* caption;
    std::vector<const char*> entries;
    int (*selection)(const AppSettings&); // -1: the value has no entry
    void (*store)(AppSettings&, int entry); // entries without a value store nothing
    std::int32_t section;
    bool editorCopy;
};

class PreferencesCore {
public:
    // The status colours: green for a found interpreter, red for a missing one.
    static constexpr Color kStatusGood = InterpreterLines::kStatusGood;
    static constexpr Color kStatusMissing = InterpreterLines::kStatusMissing;

    static const std::vector<PrefCheck>& checks();
    static const std::vector<PrefList>& lists();
    static const PrefCheck* check(int index);
    static const PrefList* list(int index);

    PreferencesCore(AppSettings& settings, IniSectionSaver& saver, const QString& iniPath,
                    PreferencesHooks hooks = {});

    // The fill: while it runs, clicks store nothing (the window sets its controls by code).
    void beginLoading() { mblnLoading = true; }
    void endLoading() { mblnLoading = false; }
    bool loading() const { return mblnLoading; }

    bool checkValue(int index) const;
    int listSelection(int index) const;
    // Text boxes 0 PythonPath, 1 OptionsOveride, 2 Drive, 3 auto-complete File.
    QString textValue(int index) const;

    void chkValue_Click(int index, bool checked);
    void cboValue_Click(int index, int entry);
    // Only the Drive and File boxes store their text (trimmed); a fill stores too.
    void txtValue_Change(int index, const QString& text);
    // A path confirmed in the interpreter search.
    void pSetPath(const QString& path);

    // The interpreter status line: the file's description in green, or "Not Found" in red.
    QString pathStatus(Color& color) const;
    QString autoCompleteStatus(Color& color) const;
    // "View QVCoder.ini": opens the file when it exists; false when there is none. A desktop
    // that cannot open it is told in the message box, with the file's full path, so the
    // student can open it by hand.
    bool viewSettingsFile() const;

private:
    void save(std::int32_t section, bool editorCopy);

    AppSettings& m_settings;
    IniSectionSaver& m_saver;
    QString m_iniPath;
    PreferencesHooks m_hooks;
    bool mblnLoading = false;
};
