// What a window test of the shell keeps around its ShellContext: a temporary program home with its
// settings, a recording document table, the shell's state, a fake clock, no editor input and a
// run that only records the run modes it is told. Tests derive from it and add their own windows.
#pragma once

#include "shell/settings/modIniFileQV.h"
#include "shell/ui/ShellContext.h"

#include "fakes/FakeClock.h"
#include "fakes/RecordingMainWindowHost.h"

#include <QTemporaryDir>

#include <vector>

// The run as the launcher's settings tell it the run mode; nothing else.
struct ModeRecordingRunServices : RunServices {
    std::vector<int> modes;
    void pUpdateMode(int mode) override { modes.push_back(mode); }
};

struct ShellContextParts {
    QTemporaryDir home;
    modIniFileQV settings{home.path()};
    ShellLog log;
    RecordingEditorDocuments documents{log};
    NullEditorInput editorInput;
    ModeRecordingRunServices run;
    ShellState shell;
    FakeClock clock;
    ShellContext context{settings, shell, clock, documents, editorInput, run, {}, {}, {}, {}, {}};
};
