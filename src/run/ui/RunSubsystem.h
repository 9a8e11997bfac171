// The run subsystem as the program composes it: the child process and its poll, the Run command
// and its tick, and the terminal window, made on first use and owned by the main window. The
// health value it raises events on is composed above it. The main window and the document table attach themselves; until they do, the
// calls that need them do nothing.
#pragma once

#include "platform/SystemDesktopLauncher.h"
#include "run/BoardDrive.h"
#include "run/PosixChildProcess.h"
#include "run/RunCommand.h"
#include "run/RunFiles.h"
#include "run/RunHost.h"
#include "run/RunServices.h"
#include "run/RunTerminals.h"
#include "run/modShell.h"
#include "run/serial/CommHost.h"
#include "run/ui/BoardSession.h"
#include "run/ui/RunToolWindows.h"
#include "run/ui/frmTerminal.h"

#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

struct AppSettings;
class Clipboard;
class Clock;
class IniSectionSaver;
namespace art {
class ArtRegistry;
}

class HealthEvents;

class RunSubsystem final : public RunServices, private RunTerminal {
public:
    struct Parts {
        AppSettings& settings;
        IniSectionSaver& saver;
        const Clock& clock;
        Clipboard& clipboard;
        QString programHome; // where "run.py" is written
        HealthEvents& health; // runs and their errors raise it; the tick lowers it
        DesktopLauncher* desktop = nullptr; // the command window's terminal; null: this machine's
    };

    explicit RunSubsystem(Parts parts);
    ~RunSubsystem() override;

    modShell& shell() { return m_shell; }
    RunCommand& command() { return m_command; }
    // The terminal window, or null while it is not loaded.
    frmTerminal* terminal() const { return m_terminal; }
    // Where the program's output and the board's bytes end, for the terminal and the monitor.
    RunTerminals& terminals() { return m_terminals; }

    // The picture sheets the terminal's frame and controls are drawn from, the program's one
    // set; without it the terminal registers its own.
    void attachArt(const art::ArtRegistry& art) { m_art = &art; }
    // The document table (its active document is what Run saves); null detaches it.
    void attachDocument(RunDocument* document) { m_document.target = document; }
    // RunServices: the main window attaches itself at its load and detaches at its unload.
    void attachMainWindow(const RunWindowParts& window) override;
    void showTerminal(int left, int top) override;
    void showCompilerSearch(int left, int top) override;
    void openCommandWindow() override;
    void showSystemList(bool processes) override;
    // The interpreter search, the system lists and the command window.
    RunToolWindows& toolWindows() { return m_tools; }

    // The preferences changed the run mode: the terminal's buttons and status line follow, while
    // it is open, and leaving CircuitPython mode closes the board connection.
    void pUpdateMode(int mode) override;
    // The Run button and F5.
    void pEditor_Run() { m_command.pEditor_Run(); }
    // The editor's share of the 100 ms housekeeping tick: the health second and the run request.
    void pEditor_EvalTick() override;
    // The main window is closing: a program still running is ended.
    void pShellStopFlagSet() { m_shell.pShellStopFlagSet(); }

    // The board connection and its "Serial Connection" window.
    BoardSession& board() { return m_board; }
    // frmComm.pCommClose: the main window's close sequence closes the board's port.
    void pCommClose() { m_board.connection().pCommClose(); }
    // modComm.pSerialTermShow: the serial monitor, owned by the main window.
    void showSerialMonitor() override { m_board.pSerialTermShow(mainWidget(), art()); }

private:
    // The attached main window and document, or silence while there is none.
    struct MainWindowLink final : RunMainWindow {
        RunMainWindow* target = nullptr;
        void pShowMessage(const QString& text, bool kind) override;
        void pShowStandardMessage(int msgType, const QString& text) override;
        void showAlert(const QString& title, const QString& text) override;
        void pShowMessageForUpload(const QString& text) override;
        void pTerminalShow() override;
        void pEditor_CaptionSet(const QString& text, bool full) override;
        void pEditor_EffectStop(bool restart) override;
        void pEditor_EffectIdleTick(bool reset) override;
    };
    struct DocumentLink final : RunDocument {
        RunDocument* target = nullptr;
        std::string pSaveText() const override;
        void pTakeFilePath(const QString& path) override;
        QString ownFilePath() const override;
        bool hasUnsavedEdits() const override;
        QString saveInPlace() override;
        void othersOfFileUnsaved(const QString& path) override;
    };

    // RunTerminal: the terminal, loaded with its window on first use; the poll timer lives
    // here, so a program's output is drained even while the window is closed.
    bool terminalOpen() const override;
    void pUpdate(std::string_view text, TerminalUpdate updateType) override;
    void pRunStart() override;
    void pTaskTimerSet(int intervalMs) override;
    void takeKeyboard() override;

    frmTerminal& terminalWindow();
    // The picture sheets attached, or the run's own set made on first use.
    const art::ArtRegistry& art();
    QWidget* mainWidget() const;
    // The main window's menus answer the terminal, and its right click pops their menu up.
    void attachTerminalMenu();

    Parts m_parts;
    const art::ArtRegistry* m_art = nullptr;
    std::unique_ptr<art::ArtRegistry> m_ownArt;
    MainWindowLink m_mainWindow;
    TerminalMenuHost* m_menus = nullptr; // the main window's menus for the terminal
    QWidget* m_owner = nullptr;          // the main window as the owner of the run's windows
    DocumentLink m_document;
    RunTerminals m_terminals;
    PosixChildProcessFactory m_processes;
    DiskRunFiles m_files;
    BoardDrive m_boardDrive;
    modShell m_shell;
    RunCommand m_command;
    SystemDesktopLauncher m_systemDesktop;
    RunToolWindows m_tools;
    QTimer m_tmrTask; // the 15 ms pipe poll
    QPointer<frmTerminal> m_terminal;
    QMetaObject::Connection m_terminalGone; // tells the menus when the terminal goes
    BoardSession m_board; // last: it reaches the terminal through this object
};
