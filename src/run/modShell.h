// Runs the student's program as a child process: its output and error streams go to the terminal
// on a 15 ms poll, the terminal's input line goes to its standard input. Also captures the first
// lines a short command prints (the interpreter search).
#pragma once

#include "run/ChildProcess.h"
#include "run/Utf8TerminalText.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <memory>
#include <string>

class Clock;
class DesktopLauncher;
class HealthEvents;
class RunMainWindow;
class RunTerminal;

class modShell {
public:
    static constexpr int kPollIntervalMs = 15;
    // At most this much of each stream reaches the terminal per poll, so a program that prints
    // without pause never holds the window up.
    static constexpr std::size_t kReadLimitPerPoll = std::size_t(256) << 10;
    // Unread output beyond this is dropped unread: the terminal keeps only the newest text anyway,
    // and memory stays bounded whatever the program prints.
    static constexpr std::size_t kBacklogLimit = std::size_t(16) << 20;
    static constexpr int kCaptureLineMax = 10;
    static constexpr int kCaptureTimeLimitMs = 5000;

    modShell(ChildProcessFactory& factory, RunTerminal& terminal, RunMainWindow& mainWindow,
             HealthEvents& health, const Clock& clock);
    ~modShell();
    modShell(const modShell&) = delete;
    modShell& operator=(const modShell&) = delete;

    // Starts a child run of program with arguments in workingFolder with environment (ours when
    // either is empty); 0, or -1 with pShellErrorText(). A program still running from an earlier
    // run is ended first, so two never run at once.
    int pShellRun(const QString& program, const QStringList& arguments,
                  const QString& workingFolder = QString(),
                  const QProcessEnvironment& environment = QProcessEnvironment());
    // One poll: a bounded read of the output stream, then of the error stream. The run ends once
    // both streams have ended (the programs the child started write into them too, and may
    // outlive it) and all of them has been read.
    void pShellPoll();
    // Sends one typed line to the child's standard input in UTF-8, ended with LF as Linux
    // programs expect (an empty line is the line end alone); the number of bytes queued, or -1
    // without a child run. Never blocks.
    int pShellWrite(const QString& text);
    QString pShellErrorText() const { return m_errorText; }
    // The main window is closing: a program still running is ended (it has no window of its own
    // and could never be stopped otherwise).
    void pShellStopFlagSet();
    // Ends the open run's program and every program it started, as a new Run does; the
    // terminal's closing calls it, since nothing would show the program or reach it any more.
    void endRun();
    bool pShellStopFlag() const { return m_stopFlag; }
    // True while a child run is open (the poll is running).
    bool pShellRunning() const { return m_child != nullptr; }

    // Runs a command and keeps the first 10 lines of its output, read while it runs; a command
    // still running after timeLimitMs is ended. The number of lines kept, or -1 when it could
    // not start.
    int pShellCapture(const QString& program, const QStringList& arguments,
                      int timeLimitMs = kCaptureTimeLimitMs);
    // Captured line index (0 to 9); "" when there is no such line.
    QString pShellCaptureLine(int index) const;

    // The command window: the desktop's terminal emulator, working in folder (the program home).
    // When none is installed, or it would not start, the main window's message box says so.
    // 0, or -1.
    int pCmdWindowOpen(DesktopLauncher& desktop, const QString& folder);

private:
    void pShellStop();
    void pShellPipeRead(ChildProcess::Stream stream);
    // Text of stream for the terminal, while it is shown.
    void show(ChildProcess::Stream stream, const std::string& text);
    void keepCapturedLines(std::string& pendingText, bool flushLast);

    ChildProcessFactory& m_factory;
    RunTerminal& m_terminal;
    RunMainWindow& m_mainWindow;
    HealthEvents& m_health;
    const Clock& m_clock;

    std::unique_ptr<ChildProcess> m_child; // the open child run, null when there is none
    std::string m_chunk;                   // reused for each read, so polls do not allocate
    std::string m_shown;                   // the chunk as the terminal holds it, reused too
    // The output and error streams' UTF-8, each with a character a read may have cut.
    std::array<Utf8TerminalText, 2> m_streamText;
    QString m_errorText;                   // why the last start failed
    bool m_stopFlag = false;               // set when the main window closes

    int m_captureCount = 0;
    std::array<QString, kCaptureLineMax> m_captureLines;
};
