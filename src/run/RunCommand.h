// The Run command (Run button, F5) and the run request of the housekeeping tick: in Python mode
// the document is saved as "run.py" and the interpreter launched on a later tick; in CircuitPython
// mode it is written to the board as "code.py". Another open document of a file written so turns
// unsaved. The tick also sends the health value's second.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

struct AppSettings;
class BoardDrive;
class HealthEvents;
class RunDocument;
class RunFiles;
class RunMainWindow;
class RunTerminal;
class modShell;

class RunCommand {
public:
    // The run request: armed by Run, due one tick later, launched on the tick after.
    enum class RunState : int { Idle = 0, Armed = 1, Due = 2 };

    struct Parts {
        RunDocument& document;
        RunTerminal& terminal;
        RunMainWindow& mainWindow;
        HealthEvents& health;
        modShell& shell;
        RunFiles& files;
        const BoardDrive& boardDrive;
    };

    // Reads [General] PythonPath and OptionsOveride, [Circuit Python] Drive, [Auto Save] SaveOnRun
    // and BoardMode at each use; programHome is the folder "run.py" is written to.
    RunCommand(const AppSettings& settings, QString programHome, Parts parts);

    void pEditor_Run();
    // One 100 ms housekeeping tick at nowMs (a monotonic millisecond count).
    void pEditor_EvalTick(std::int64_t nowMs);

    RunState mlngRunState() const { return m_runState; }
    QString mstrRunCmdLine() const { return m_runCmdLine; }
    // The general diagnostics report's line: "Cmd: " and the last command line, CR LF.
    QString pEditor_GetLastCmdLine() const;
    QString pRunFilePath() const;

private:
    void pEditor_RunLocal();
    // [Auto Save] SaveOnRun: the active document is saved over its own file before a Python run,
    // when it has one and unsaved edits. The notice of a failed save; empty otherwise.
    std::string autoSave();
    // Writes the pending auto-save notice into the terminal, once.
    void showAutoSaveNotice();
    // False when nothing was written; the reason is then in the terminal.
    bool pEditor_Upload(const QString& boardRoot);
    void pEditor_RunLaunch();

    const AppSettings& m_settings;
    QString m_programHome;
    Parts m_parts;
    RunState m_runState = RunState::Idle;
    QString m_runCmdLine;
    // The notice of the armed run's failed auto save. It is shown after the launch, which may
    // clear the terminal.
    std::string m_autoSaveNotice;
    // The file of the document the armed run copied; empty for an untitled one.
    QString m_runDocumentPath;
    std::uint32_t m_lastPulseMs = 0; // tick count of the last second pulse of the health value
};
