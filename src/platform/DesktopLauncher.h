// What the program starts on the desktop: a terminal window, a folder in the file manager, a
// text file in the user's editor. Each start is detached and takes an argument list, never a
// command line, and nothing is started for a path that is not what it should be.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class DesktopLauncher {
public:
    virtual ~DesktopLauncher() = default;
    // A terminal window working in Folder (the home folder when empty or missing). False when
    // no terminal emulator is installed or it would not start.
    virtual bool openTerminal(const QString& folder) = 0;
    // Path in the file manager; false unless it is an existing folder.
    virtual bool openFolder(const QString& path) = 0;
    // Path in the desktop's program for it (a text editor for "QVCoder.ini"); false unless it is
    // an existing regular file.
    virtual bool openFile(const QString& path) = 0;
};

// A program to start and its arguments.
struct LaunchCommand {
    QString program;
    QStringList arguments;
};

// The terminal emulators tried in order: the desktop's chosen one first.
QStringList terminalEmulatorNames();

// The first terminal emulator that findExecutable finds (it returns an empty path for a name it
// cannot find); nothing when there is none.
std::optional<LaunchCommand>
findTerminalCommand(const std::function<QString(const QString&)>& findExecutable);

// Whether a path is an existing folder, or an existing regular file (links followed).
bool isExistingFolder(const QString& path);
bool isExistingFile(const QString& path);
