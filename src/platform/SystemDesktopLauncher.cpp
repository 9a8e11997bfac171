// Detached processes and QDesktopServices; the path is always checked before it is handed on.
#include "platform/SystemDesktopLauncher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// A relative path is made absolute against the current working folder before it becomes a file
// URL.
bool openLocalPath(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

} // namespace

bool SystemDesktopLauncher::openTerminal(const QString& folder)
{
    // The candidate commands are looked up on PATH; when none is found, no terminal is started.
    const std::optional<LaunchCommand> command = findTerminalCommand(
        [](const QString& name) { return QStandardPaths::findExecutable(name); });
    if (!command)
        return false;
    // When the folder is not an existing folder, the terminal starts in the home folder instead.
    const QString workingFolder = isExistingFolder(folder) ? folder : QDir::homePath();
    return QProcess::startDetached(command->program, command->arguments, workingFolder);
}

bool SystemDesktopLauncher::openFolder(const QString& path)
{
    // The check runs first, so nothing is handed to the desktop for a path that is not an existing
    // folder.
    return isExistingFolder(path) && openLocalPath(path);
}

bool SystemDesktopLauncher::openFile(const QString& path)
{
    return isExistingFile(path) && openLocalPath(path);
}
