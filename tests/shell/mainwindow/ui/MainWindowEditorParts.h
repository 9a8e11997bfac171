// What a window test of the main window with the real document table keeps around its
// ShellContext: a temporary program home with its settings, the document table, a do-nothing run,
// the shell's state and a fake clock. Tests derive from it and add their own windows.
#pragma once

#include "shell/mainwindow/ui/MainWindowEditor.h"
#include "shell/settings/SysFolders.h"
#include "shell/settings/modIniFileQV.h"
#include "shell/ui/ShellContext.h"

#include "fakes/FakeClock.h"
#include "fakes/FakeUserFolders.h"

#include <QTemporaryDir>

struct MainWindowEditorParts {
    QTemporaryDir home;
    modIniFileQV settings{home.path()};
    SysFolders folders;
    FakeUserFolders special;
    MainWindowEditor documents{settings, folders, special};
    RunServices run;
    ShellState shell;
    FakeClock clock;
    ShellContext context{settings, shell, clock, documents, documents, run, {}, {}, {}, {}, {}};
};
