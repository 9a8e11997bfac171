// What a window test of the main window with the real document table keeps around its
// ShellContext: a temporary program home with its settings, the editor and its host, a do-nothing
// run, the shell's state and a fake clock, and files in the home. Tests derive from it and add
// their own windows.
#pragma once

#include "shell/mainwindow/ui/MainWindowEditor.h"
#include "shell/settings/SysFolders.h"
#include "shell/settings/modIniFileQV.h"
#include "shell/ui/ShellContext.h"

#include "fakes/FakeClock.h"
#include "fakes/FakeUserFolders.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

struct MainWindowEditorParts {
    MainWindowEditorParts() { context.editor = &documents; }

    // Writes name in the program home; its full path.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(home.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // What the file at path holds; "<missing>" when it cannot be read.
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir home;
    modIniFileQV settings{home.path()};
    SysFolders folders;
    FakeUserFolders special;
    MainWindowEditor documents{settings, folders, special};
    RunServices run;
    ShellState shell;
    FakeClock clock;
    modEditor& editor = documents.editor();
    ShellContext context{settings, shell, clock, editor, editor, run, {}, {}, {}, {}, {}};
};
