// Run, upload, the run request and the launch of the interpreter.
#include "run/RunCommand.h"

#include "common/AppSettings.h"
#include "common/HealthEvent.h"
#include "platform/ByteText.h"
#include "run/BoardDrive.h"
#include "run/RunFiles.h"
#include "run/RunHost.h"
#include "run/modShell.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <utility>

namespace {

const QLatin1String kRunFileName("run.py");
const QLatin1String kBoardFileName("code.py");
// Standard message 4: the interpreter path is not set.
constexpr int kMsgNoInterpreterPath = 4;

} // namespace

RunCommand::RunCommand(const AppSettings& settings, QString programHome, Parts parts)
    : m_settings(settings), m_programHome(std::move(programHome)), m_parts(parts)
{
}

QString RunCommand::pRunFilePath() const { return m_programHome + QLatin1Char('/') + kRunFileName; }

void RunCommand::pEditor_Run()
{
    const bool board = m_settings.BoardMode == BoardMode::bmCIRCUIT_PYTHON;
    if (board) {
        // A failed upload leaves the board's program running: the terminal keeps what it shows
        // and gets the reason below it.
        if (pEditor_Upload(m_parts.boardDrive.pBoardRoot(m_settings.CircuitPython.Drive)))
            m_parts.terminal.pRunStart();
    } else {
        pEditor_RunLocal();
    }
    m_parts.mainWindow.pTerminalShow();
    // Answers to the program's input() go to the terminal. A board reads nothing from it, and a
    // run that cannot launch leaves the keyboard with the editor (or the path's message box).
    if (!board && m_runState == RunState::Armed && !m_settings.General.PythonPath.isEmpty())
        m_parts.terminal.takeKeyboard();
}

void RunCommand::pEditor_RunLocal()
{
    m_parts.mainWindow.pEditor_EffectStop(false);
    if (m_settings.General.PythonPath.isEmpty())
        m_parts.mainWindow.pShowStandardMessage(kMsgNoInterpreterPath, QString());
    m_autoSaveNotice = m_settings.AutoSave.SaveOnRun ? autoSave() : std::string();
    const std::string text = m_parts.document.pSaveText();
    const bool saved = !text.empty() && m_parts.files.pWriteReplacing(pRunFilePath(), text);
    // The program starts beside the file run.py copies, even when another tab is active by the
    // time it launches.
    m_runDocumentPath = m_parts.document.ownFilePath();
    if (saved) {
        m_parts.document.othersOfFileUnsaved(pRunFilePath());
    } else {
        // No launch follows to clear the terminal: both notices go there now.
        showAutoSaveNotice();
        m_parts.terminal.pUpdate("Error: run.py Save", TerminalUpdate::NoticeYellow);
    }
    m_parts.health.pHealthEvent(HealthEvent::heRun);
    // A "run.py" that could not be written would be the one of an earlier run: nothing is
    // launched then, and a request armed before is withdrawn.
    m_runState = saved ? RunState::Armed : RunState::Idle;
}

std::string RunCommand::autoSave()
{
    RunDocument& document = m_parts.document;
    const QString path = document.ownFilePath();
    if (path.isEmpty() || !document.hasUnsavedEdits())
        return {};
    const QString reason = document.saveInPlace();
    if (reason.isEmpty())
        return {};
    // The terminal does not wrap: short lines below the path.
    return toSingleBytes(QStringLiteral("Save Error: ") + path + QStringLiteral("\r\n ") + reason
                         + QStringLiteral("\r\n The file is not saved; the run uses a copy."));
}

void RunCommand::showAutoSaveNotice()
{
    if (!m_autoSaveNotice.empty())
        m_parts.terminal.pUpdate(std::exchange(m_autoSaveNotice, {}), TerminalUpdate::NoticeYellow);
}

bool RunCommand::pEditor_Upload(const QString& boardRoot)
{
    // Without a board drive the caption still names the file that was meant.
    const QString folder =
        boardRoot.isEmpty() ? QString::fromLatin1(BoardDrive::kBoardLabel) : boardRoot;
    const QString path = folder + QLatin1Char('/') + kBoardFileName;
    const std::string text = m_parts.document.pSaveText();
    QString reason;
    if (boardRoot.isEmpty())
        reason = QStringLiteral("No board drive: no volume labelled CIRCUITPY is mounted.");
    else if (text.empty())
        reason = QStringLiteral("The program is empty: nothing was written.");
    else
        reason = m_parts.files.pWriteInPlaceSynced(path, text);
    if (!reason.isEmpty()) {
        m_parts.mainWindow.pEditor_CaptionSet(path + QLatin1String("  **Upload Error**"), true);
        m_parts.mainWindow.pShowMessageForUpload(reason);
        // The terminal does not wrap: the reason's details ("No space left on device: 6300
        // bytes are needed, 4096 are free.") go on a line of their own.
        QString lines = reason;
        if (const qsizetype colon = lines.indexOf(QLatin1String(": ")); colon >= 0)
            lines.replace(colon, 2, QStringLiteral("\r\n "));
        m_parts.terminal.pUpdate(toSingleBytes(QStringLiteral("Upload Error: ") + path
                                               + QStringLiteral("\r\n ") + lines),
                                 TerminalUpdate::NoticeYellow);
        return false;
    }
    m_parts.document.pTakeFilePath(path);
    m_parts.document.othersOfFileUnsaved(path);
    m_parts.mainWindow.pEditor_CaptionSet(path + QLatin1String("  Upload OK"), true);
    return true;
}

void RunCommand::pEditor_EvalTick(std::int64_t nowMs)
{
    m_parts.mainWindow.pEditor_EffectIdleTick(false);
    // The difference is taken on 32 bits, as a tick count that wraps would give it.
    const auto now = static_cast<std::uint32_t>(nowMs);
    if (static_cast<std::uint32_t>(now - m_lastPulseMs) > 1000) {
        m_lastPulseMs = now;
        m_parts.health.pHealthEvent(HealthEvent::heSecondTick);
    }
    switch (m_runState) {
    case RunState::Idle: break;
    case RunState::Armed: m_runState = RunState::Due; break;
    case RunState::Due:
        // Idle before the launch: whatever happens during it, this request launches once.
        m_runState = RunState::Idle;
        pEditor_RunLaunch();
        showAutoSaveNotice();
        break;
    }
}

namespace {

// Where a program starts: the folder of its document, as "python3 game.py" there would, so that
// it opens, writes and imports the files beside the document. That folder goes on the module
// search path after run.py's own and before the user's PYTHONPATH, which is kept. An untitled
// document, or one whose folder is gone, starts in the program folder, where run.py is.
struct LaunchPlace {
    QString folder;
    QProcessEnvironment environment; // empty: ours, unchanged
};

LaunchPlace launchPlace(const QString& documentPath, const QString& programHome)
{
    const QString folder =
        documentPath.isEmpty() ? QString() : QFileInfo(documentPath).absolutePath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return {programHome, {}};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString inherited = environment.value(QStringLiteral("PYTHONPATH"));
    // A folder whose name holds the list separator cannot be listed; "." names it instead, since
    // the program starts there.
    const QString entry =
        folder.contains(QLatin1Char(':')) ? QStringLiteral(".") : folder;
    environment.insert(QStringLiteral("PYTHONPATH"),
                       inherited.isEmpty() ? entry : entry + QLatin1Char(':') + inherited);
    return {folder, environment};
}

} // namespace

void RunCommand::pEditor_RunLaunch()
{
    const QString& python = m_settings.General.PythonPath;
    const QChar quote(u'"');
    QString options = m_settings.General.OptionsOveride.trimmed();
    if (options.size() < 2)
        options = QStringLiteral("-u");
    m_runCmdLine = quote + python + quote + QLatin1Char(' ') + options + QLatin1Char(' ') + quote
                   + pRunFilePath() + quote;
    m_parts.terminal.pRunStart();
    m_parts.terminal.pUpdate(toSingleBytes(m_runCmdLine), TerminalUpdate::NoticeWhite);

    // The line above is what the student reads; the program is started from the same parts as
    // an argument list, never through a shell.
    QStringList arguments = QProcess::splitCommand(options);
    arguments.append(pRunFilePath());
    const LaunchPlace place = launchPlace(m_runDocumentPath, m_programHome);
    if (m_parts.shell.pShellRun(python, arguments, place.folder, place.environment) == 0)
        return;
    const QString failure = QStringLiteral("Compiler/Interpreter Path Error\r\n Path=") + python
                            + QStringLiteral("\r\n WinAPI: ") + m_parts.shell.pShellErrorText();
    m_parts.terminal.pUpdate(toSingleBytes(failure), TerminalUpdate::NoticeYellow);
}

QString RunCommand::pEditor_GetLastCmdLine() const
{
    return QStringLiteral("Cmd: ") + m_runCmdLine + QStringLiteral("\r\n");
}
