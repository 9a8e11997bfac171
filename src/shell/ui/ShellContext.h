// What the launcher and the main window share for the whole run: the settings, the shell's own
// state, the clock and the subsystems they reach.
#pragma once

#include "shell/app/MainWindowCore.h"

class Clock;
class modIniFileQV;

struct ShellContext {
    modIniFileQV& settings;
    ShellState& shell;
    const Clock& clock;
    DocumentHost& documents;
    EditorInput& editorInput;
    RunServices& run;
    CloseServices close;     // empty members do nothing
    SampleServices samples;  // empty: Open Sample opens nothing
    std::function<void()> dataFolderSetup; // the start-up search for the data folder
};
