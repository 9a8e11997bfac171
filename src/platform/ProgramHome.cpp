// Choosing and creating the program home.
#include "platform/ProgramHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return path;
}

// Creates the folder when it is missing; a new folder is readable by its owner only, because
// "run.py" is written there and then executed.
void ensureFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return;
    QDir().mkpath(path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner);
}

} // namespace

QString resolveProgramHome(const ProgramHomeInputs& inputs)
{
    QString home;
    if (!inputs.environmentHome.isEmpty()) {
        home = inputs.environmentHome;
    } else {
        const QString exeFolder = withoutTrailingSlash(inputs.executableFolder);
        const QFileInfo portableIni(exeFolder + "/QVCoder.ini");
        if (!exeFolder.isEmpty() && portableIni.isFile() && QFileInfo(exeFolder).isWritable())
            home = exeFolder;
        else
            home = withoutTrailingSlash(inputs.configFolder) + "/QVCoder";
    }
    home = withoutTrailingSlash(QDir::cleanPath(QDir(home).absolutePath()));
    ensureFolder(home);
    return home;
}

ProgramHomeInputs currentProgramHomeInputs()
{
    ProgramHomeInputs inputs;
    inputs.environmentHome = qEnvironmentVariable("QVCODER_HOME");
    inputs.executableFolder = QCoreApplication::applicationDirPath();
    inputs.configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return inputs;
}
