// The editor tools as the program composes them: the find window, the outline window, the local
// clipboards with their window, the auto-complete library with its pop-ups, and the sample
// programs. Windows are made on first use, owned by the main window; the clipboards, the library
// and the find state outlive them. The main window, the editor and the picture sheets attach
// themselves; until they do, the calls that need them do nothing.
#pragma once

#include "tools/ToolServices.h"
#include "tools/autocomplete/modAutoComplete.h"
#include "tools/clipboards/LocalClipboards.h"
#include "tools/samples/modSamplesPython.h"

#include "tools/autocomplete/ui/frmAutoComplete.h"
#include "tools/clipboards/ui/frmEditorClipboards.h"
#include "tools/find/ui/frmFind.h"
#include "tools/outline/ui/frmEditorOutline.h"

#include <QPointer>

#include <functional>

struct AppSettings;
class Clock;
class FileDialogs;
struct HelpPopupText;
class IniSectionSaver;
class QWidget;
class modEditor;
namespace art {
class ArtRegistry;
}

// What the tools ask of the main window.
class ToolsMainWindow {
public:
    virtual ~ToolsMainWindow() = default;
    // The window the tool windows belong to; pop-up positions are relative to its top-left.
    virtual QWidget* toolOwner() = 0;
    // frmWireDiagram.pAutoCompleteTimerSet: below 1 stops tmrAutoComplete, else starts it.
    virtual void pAutoCompleteTimerSet(int intervalMs) = 0;
};

class ToolsSubsystem final : public ToolServices, private AutoCompleteHost {
public:
    struct Parts {
        AppSettings& settings;
        IniSectionSaver& saver;
        const Clock& clock;
        FileDialogs& dialogs;
    };
    // What the tools reach of the shell; empty members do nothing.
    struct Links {
        std::function<QString()> programFolder;  // where the library file dialog starts
        std::function<QString()> projectsFolder; // where the first Save All starts
        // The program's message box and its help pop-up.
        std::function<void(const QString& title, const QString& text)> showAlert;
        std::function<void(QWidget* owner, HelpPopupText& help)> showHelp;
        // The preferences window's auto-complete file box and status line, while it is open.
        std::function<void(const QString& path)> setAutoCompleteFile;
        std::function<void(const QString& text, Color colour)> setAutoCompleteStatus;
    };

    explicit ToolsSubsystem(Parts parts);
    ~ToolsSubsystem() override;

    void attachArt(const art::ArtRegistry& art) { m_art = &art; }
    void attachLinks(Links links) { m_links = std::move(links); }
    void attachEditor(modEditor* editor) { m_editor = editor; }
    // The main window attaches itself at its load and detaches (null) at its unload.
    void attachMainWindow(ToolsMainWindow* window);

    modAutoComplete& autoComplete() { return m_autoComplete; }
    LocalClipboards& clipboards() { return m_clipboards; }
    modSamplesPython& samples() { return m_samples; }

    // ToolServices: the menus' commands.
    void showFind(int posX, int posY, bool alignToRight, bool modal) override;
    void showClipboards() override;
    void showOutline() override;
    QString sampleTitle(int n) const override;

    // What the editor asks through its host.
    void pFindStatus(const QString& text);
    void outlineUpdate(const QString& docName);
    void clearOutline();
    bool localClipboardSet(int clipboardId, const std::string& text);
    std::string localClipboardGet(int clipboardId) const;
    int localClipboardLen(int clipboardId) const;
    void closeAutoCompletePopUps() { m_autoComplete.pClosePopUps(); }
    void showLibInfoAtCaret() { m_autoComplete.pShowAtCaret(); }
    // The main window's tmrAutoComplete tick.
    void autoCompleteTimerEvent() { m_autoComplete.pTimerEvent(); }

    // The start-up step's load, and the preferences window's file button.
    void pLoadAtStartup() { m_autoComplete.pLoadAtStartup(); }
    int pLoadFileFromDialog(QWidget* owner);

    // The main window's close sequence: every tool window goes.
    void unloadAll();

    // The windows made so far; null while closed (the clipboards window only hides).
    frmFind* findWindow() const { return m_find; }
    frmEditorOutline* outlineWindow() const { return m_outline; }
    frmEditorClipboards* clipboardsWindow() const { return m_clipboardsWindow; }
    frmAutoComplete* autoCompleteList() const { return m_list; }

private:
    // AutoCompleteHost
    void pAutoCompleteTimerSet(int intervalMs) override;
    void showList(int x, int y) override;
    void closePopUps() override;
    std::optional<QString> openFileDialog(const QString& title, const QString& folder,
                                          const QStringList& filters) override;
    QString programFolder() override;
    void pSetAutoCompleteFile(const QString& path) override;
    void pSetAutoCompleteStatus(const QString& text, Color colour) override;

    QWidget* owner() const;
    bool windowsReady() const { return m_art && m_editor; }

    Parts m_parts;
    Links m_links;
    const art::ArtRegistry* m_art = nullptr;
    modEditor* m_editor = nullptr;
    ToolsMainWindow* m_mainWindow = nullptr;
    DiskLibraryFileReader m_libraryFiles;
    modAutoComplete m_autoComplete;
    LocalClipboards m_clipboards;
    mutable modSamplesPython m_samples;
    QPointer<QWidget> m_dialogOwner; // the owner of the library file dialog being shown
    QPointer<frmFind> m_find;
    QPointer<frmEditorOutline> m_outline;
    QPointer<frmEditorClipboards> m_clipboardsWindow;
    QPointer<frmAutoComplete> m_list;
};
