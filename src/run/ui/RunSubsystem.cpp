// Composition of the run subsystem and its links to the windows around it.
#include "run/ui/RunSubsystem.h"

#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/art/FrameSheets.h"
#include "platform/Clock.h"
#include "run/ui/TerminalStatusBar.h"
#include "run/ui/frmTerminal.h"

#include <QWidget>

// The initializer list runs in the header's declaration order, and every member handed on here as
// a reference is declared above the one that takes it; m_board comes last because it asks
// m_terminals for its board terminal. A null desktop falls back to m_systemDesktop. The tool
// windows get the picture sheets through a lambda, so the registry is only looked up when one of
// them is first made. The serial port list variable is read once, here.
RunSubsystem::RunSubsystem(Parts parts)
    : m_parts(std::move(parts)), m_terminals(terminalCharSize, m_parts.clock, m_mainWindow),
      m_shell(m_processes, *this, m_mainWindow, m_parts.health, m_parts.clock),
      m_command(m_parts.settings, m_parts.programHome,
                {m_document, *this, m_mainWindow, m_parts.health, m_shell, m_files, m_boardDrive}),
      m_tools({m_parts.clock, m_shell, m_parts.desktop ? *m_parts.desktop : m_systemDesktop,
               m_parts.programHome, [this]() -> const art::ArtRegistry& { return art(); }}),
      m_board({m_parts.settings, m_parts.saver, m_parts.clock, m_terminals.boardTerminal(),
               qEnvironmentVariable("QVCODER_SERIAL_PORTS")},
              m_terminals)
{
    // Test probes: the terminal's text, and the part of it the window shows.
    m_terminals.setProbes(qEnvironmentVariable("QVCODER_TERMINAL_DUMP"),
                          qEnvironmentVariable("QVCODER_TERMINAL_VIEW"));
    // The timer only runs after pTaskTimerSet starts it; each timeout drains the child process
    // through the shell.
    QObject::connect(&m_tmrTask, &QTimer::timeout, [this] { m_shell.pShellPoll(); });
}

RunSubsystem::~RunSubsystem()
{
    // The poll is stopped before anything else is torn down, so no further timeout reaches the
    // shell.
    m_tmrTask.stop();
    // The main window owns the terminal. If that window has already deleted it, the QPointer reads
    // null and deleting null does nothing.
    delete m_terminal.data();
}

void RunSubsystem::attachMainWindow(const RunWindowParts& window)
{
    // The menus of a main window that goes must not hear of the terminal any more.
    QObject::disconnect(m_terminalGone);
    // The session's board connection goes with its main window; the next one starts afresh.
    if (!window.calls && m_mainWindow.target)
        m_board.restart();
    // The target, the menus and the owner change together. Windows made after this take m_owner as
    // their parent.
    m_mainWindow.target = window.calls;
    m_menus = window.menus;
    m_owner = window.owner;
}

void RunSubsystem::showTerminal(int left, int top)
{
    // The terminal is made on its first call. The status is then sent again so a newly made or
    // newly shown window shows the connection's present state.
    terminalWindow().pShow(mainWidget(), left, top);
    m_board.connection().pTerminalStatusResend();
}

void RunSubsystem::showCompilerSearch(int left, int top)
{
    m_tools.showCompilerSearch(mainWidget(), left, top);
}

void RunSubsystem::openCommandWindow()
{
    m_tools.openCommandWindow();
}

void RunSubsystem::showSystemList(bool processes)
{
    m_tools.showSystemList(mainWidget(), processes);
}

// This is null until a main window attaches, and it returns to the value given when the window
// detaches.
QWidget* RunSubsystem::mainWidget() const { return m_owner; }

void RunSubsystem::pUpdateMode(int mode)
{
    // The board hears every mode change; the terminal only hears while it is open.
    m_board.connection().pBoardModeChanged(mode);
    if (terminalOpen())
        m_terminal->pUpdateMode(mode);
}

void RunSubsystem::pEditor_EvalTick()
{
    // The time is read here, so RunCommand gets it as a number in milliseconds.
    m_command.pEditor_EvalTick(m_parts.clock.nowMs());
}

frmTerminal& RunSubsystem::terminalWindow()
{
    // The QPointer goes null once the main window deletes the terminal, so the next call builds a
    // new one under the current owner.
    if (!m_terminal) {
        // Owned by the main window: it goes with it, and a new main window makes a new one.
        m_terminal = new frmTerminal({m_parts.settings, m_parts.saver, m_shell, m_parts.clipboard,
                                      art(), m_parts.clock, m_terminals},
                                     mainWidget());
        m_terminal->setConnectionShow([this](QWidget* terminal) {
            m_board.pShow(mainWidget(), art(), terminal, 77, 23);
        });
        m_terminal->setRunRequest([this] { pEditor_Run(); });
        // This must follow the assignment above, because it uses m_terminal and returns early when
        // no menus are attached.
        attachTerminalMenu();
    }
    return *m_terminal;
}

const art::ArtRegistry& RunSubsystem::art()
{
    // An attached registry wins. The own set, once made, stays alive in m_ownArt even if attachArt
    // later replaces m_art, so windows already drawn from it keep valid references.
    if (!m_art) {
        m_ownArt = std::make_unique<art::ArtRegistry>();
        art::addControlSheets(*m_ownArt);
        art::addFrameSheets(*m_ownArt);
        m_art = m_ownArt.get();
    }
    return *m_art;
}

void RunSubsystem::attachTerminalMenu()
{
    // The menus are copied so the lambdas keep the menus of this moment, not the member that a
    // later attachMainWindow overwrites.
    TerminalMenuHost* menus = m_menus;
    if (!menus)
        return;
    menus->attachTerminalMenu(m_terminal);
    m_terminal->setPopUpMenuShow([menus](QWidget*) { menus->showTerminalMenu(); });
    // The connection is kept so attachMainWindow can cut it when this main window goes.
    m_terminalGone = QObject::connect(m_terminal, &QObject::destroyed,
                                      [menus] { menus->attachTerminalMenu(nullptr); });
}

bool RunSubsystem::terminalOpen() const { return m_terminals.terminalOpen(); }

void RunSubsystem::pUpdate(std::string_view text, TerminalUpdate updateType)
{
    // This is called only to make sure the window exists before the text reaches m_terminals.
    terminalWindow();
    m_terminals.pUpdate(text, updateType);
}

void RunSubsystem::pRunStart()
{
    // In CircuitPython mode the board's last port is opened again (when it is not open already).
    if (const int port = terminalWindow().pRunStart(); port > 0)
        m_board.connection().pComConnect(true, port);
}

void RunSubsystem::takeKeyboard()
{
    // Both checks are needed: the open state comes from m_terminals, while the call needs the
    // window itself.
    if (terminalOpen() && m_terminal)
        m_terminal->takeKeyboard();
}

void RunSubsystem::pTaskTimerSet(int intervalMs)
{
    // An interval of 0 or less stops the poll. Starting a running timer restarts it with the new
    // interval.
    if (intervalMs > 0)
        m_tmrTask.start(intervalMs);
    else
        m_tmrTask.stop();
}

void RunSubsystem::MainWindowLink::pShowMessage(const QString& text, bool kind)
{
    // Each link method forwards to the attached object, or does nothing while none is attached.
    if (target)
        target->pShowMessage(text, kind);
}

void RunSubsystem::MainWindowLink::pShowStandardMessage(int msgType, const QString& text)
{
    if (target)
        target->pShowStandardMessage(msgType, text);
}

void RunSubsystem::MainWindowLink::showAlert(const QString& title, const QString& text)
{
    if (target)
        target->showAlert(title, text);
}

void RunSubsystem::MainWindowLink::pShowMessageForUpload(const QString& text)
{
    if (target)
        target->pShowMessageForUpload(text);
}

void RunSubsystem::MainWindowLink::pTerminalShow()
{
    if (target)
        target->pTerminalShow();
}

void RunSubsystem::MainWindowLink::pEditor_CaptionSet(const QString& text, bool full)
{
    if (target)
        target->pEditor_CaptionSet(text, full);
}

void RunSubsystem::MainWindowLink::pEditor_EffectStop(bool restart)
{
    if (target)
        target->pEditor_EffectStop(restart);
}

void RunSubsystem::MainWindowLink::pEditor_EffectIdleTick(bool reset)
{
    if (target)
        target->pEditor_EffectIdleTick(reset);
}

std::string RunSubsystem::DocumentLink::pSaveText() const
{
    // With no document attached, the results are empty text, an empty path and no unsaved edits,
    // and saving returns a message instead of an empty string.
    return target ? target->pSaveText() : std::string();
}

void RunSubsystem::DocumentLink::pTakeFilePath(const QString& path)
{
    if (target)
        target->pTakeFilePath(path);
}

QString RunSubsystem::DocumentLink::ownFilePath() const
{
    return target ? target->ownFilePath() : QString();
}

bool RunSubsystem::DocumentLink::hasUnsavedEdits() const
{
    return target && target->hasUnsavedEdits();
}

QString RunSubsystem::DocumentLink::saveInPlace()
{
    return target ? target->saveInPlace() : QStringLiteral("There is no document.");
}

void RunSubsystem::DocumentLink::othersOfFileUnsaved(const QString& path)
{
    if (target)
        target->othersOfFileUnsaved(path);
}
