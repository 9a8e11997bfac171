// modAutoComplete: the library table's loads (at start-up from the built-in data or the student's
// file, later from a file chosen in the preferences), the look-ups the editor makes, the queries
// the pop-ups make, and the delay and placement of the pop-up list.
#pragma once

#include "editor/EditorServices.h"
#include "tools/autocomplete/AutoCompleteLibrary.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

struct AutoCompleteSettings;

// What the module asks of the rest of the program: the main window's one-shot timer and the
// pop-ups, the open dialog and the preferences window. Each does nothing by default.
class AutoCompleteHost {
public:
    virtual ~AutoCompleteHost() = default;
    // frmWireDiagram.pAutoCompleteTimerSet: below 1 stops tmrAutoComplete, else starts it with
    // that interval; its tick is pTimerEvent.
    virtual void pAutoCompleteTimerSet(int intervalMs) {}
    // frmAutoComplete.pShow at (x, y) relative to the main window's top-left corner.
    virtual void showList(int x, int y) {}
    // Unloads the list pop-up and the info pop-up, each when it is open.
    virtual void closePopUps() {}
    // The open dialog; filters holds description and pattern pairs. Nothing when cancelled.
    virtual std::optional<QString> openFileDialog(const QString& title, const QString& folder,
                                                  const QStringList& filters)
    {
        return std::nullopt;
    }
    // modSysFileFunctions.pFolderForPurpose(1): the program folder.
    virtual QString programFolder() { return {}; }
    // frmPreferences.pSetAutoCompleteFile and pSetAutoCompleteStatus.
    virtual void pSetAutoCompleteFile(const QString& path) {}
    virtual void pSetAutoCompleteStatus(const QString& text, Color colour) {}
};

// Where the library file's bytes come from.
class LibraryFileReader {
public:
    enum class Result { Ok, Missing, Unreadable };
    virtual ~LibraryFileReader() = default;
    // The file's length, or nothing when there is no such file or it cannot be queried.
    virtual std::optional<qint64> fileSize(const QString& path) = 0;
    virtual Result read(const QString& path, std::string& bytes) = 0;
};

class modAutoComplete final : public AutoCompleteHooks {
public:
    static constexpr qint64 kFileBytesMax = 100000;
    // The list opens this many pixels below the anchor, the top of the caret line.
    static constexpr int kPopUpBelowCaret = 10;

    modAutoComplete(const AutoCompleteSettings& settings, LibraryFileReader& files,
                    AutoCompleteHost& host);

    // Loads.
    void pLoadAtStartup();
    // Returns 0, or -1 when the dialog was cancelled or the file could not be read.
    int pLoadFileFromDialog();
    QString pGetStatusText(Color& colour) const;
    AutoCompleteStatus status() const { return m_status; }
    AutoCompleteError error() const { return m_table.error(); }
    const AutoCompleteTable& table() const { return m_table; }

    // AutoCompleteHooks: what the editor calls.
    int pFindLibrary(const std::string& word) override;
    void pTimerStart(int x, int y) override;
    void pTimerStop() override;
    void pShowLibrary(int x, int y, int library) override;
    void pSetCaretPos(int x, int y) override;

    // The main window's tmrAutoComplete tick: the list opens at the anchor, once.
    void pTimerEvent();
    // The editor context menu's "Show Library Info".
    void pShowAtCaret();
    void pClosePopUps() { m_host.closePopUps(); }
    // The delay of pTimerStart: Delay x 200 ms, 50 ms for Delay 0.
    int delayMs() const;

    // Queries on the current library.
    int currentLibrary() const { return mlngLibCur; }
    std::string pGetLibImportLine() const;
    int pGetLibFuncCnt() const;
    // With bareName only the name that an insertion writes: the entry's word after its full
    // stop, through the "(" of a call ("sin(") or without one for a constant ("pi").
    std::string pGetLibFunc(int index, bool bareName) const;
    std::string pGetLibFuncInfo(int index) const;

    // pBuildEmbeddedData: the built-in library text, lines ended by CR.
    static std::string builtInData();

private:
    // pReadFile: the bytes of the file, or nothing with the table's error set.
    std::optional<std::string> pReadFile(const QString& path);
    const AutoCompleteLibrary* current() const;

    const AutoCompleteSettings& m_settings;
    LibraryFileReader& m_files;
    AutoCompleteHost& m_host;
    AutoCompleteTable m_table;
    AutoCompleteStatus m_status = AutoCompleteStatus::None;
    int mlngLibCur = 0; // the current library, 1-based; 0 for none
    int m_anchorX = 0;  // the pop-up anchor, pixels relative to the main window
    int m_anchorY = 0;
};

// The library file read from the disk.
class DiskLibraryFileReader final : public LibraryFileReader {
public:
    std::optional<qint64> fileSize(const QString& path) override;
    Result read(const QString& path, std::string& bytes) override;
};
