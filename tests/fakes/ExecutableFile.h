// A small file made in a test's folder, executable or not, standing in for a program (an
// interpreter the search should find, or one it should pass over).
#pragma once

#include <QFile>
#include <QString>

// True when the file was written.
inline bool writeProgramFile(const QString& path, bool executable = true)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("#!/bin/sh\n");
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    return file.setPermissions(permissions);
}
