// The main window parts with the real run subsystem behind a second editor host: a Run (the Run
// button, F5) writes its files and shows its terminal as in the program. Tests load the main
// window from a launcher made with runContext.
#pragma once

#include "shell/mainwindow/ui/MainWindowEditorParts.h"

#include "fakes/FakeClipboard.h"
#include "fakes/FakeRunHost.h"
#include "run/ui/RunSubsystem.h"

struct MainWindowRunParts : MainWindowEditorParts {
    MainWindowRunParts()
    {
        runContext.editor = &withRun;
        run.attachDocument(&withRun);
        withRun.attachRun([this] { run.pEditor_Run(); });
        run.attachArt(runContext.chrome.art());
    }

    FakeHealthEvents health;
    FakeClipboard clipboard;
    MainWindowEditor withRun{settings, folders, special, &health};
    RunSubsystem run{{settings.appSettings(), settings, clock, clipboard, home.path(), health}};
    ShellContext runContext{settings, shell, clock, withRun.editor(), withRun.editor(), run,
                            {},       {},    {},    {},              {}};
};
