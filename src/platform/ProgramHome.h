// The program home: the folder that holds "QVCoder.ini", "run.py" and the diagnostics files.
#pragma once

#include <QString>

// What the choice of the program home depends on; tests fill it with temporary folders.
struct ProgramHomeInputs {
    QString environmentHome;   // $QVCODER_HOME, empty when unset
    QString executableFolder;  // the folder of the running program
    QString configFolder;      // the user's configuration folder, e.g. ~/.config
};

// $QVCODER_HOME when set; else the executable's folder when it already holds "QVCoder.ini" and
// is writable (a portable copy); else configFolder + "/QVCoder". The chosen folder is created
// when missing, private to the user (mode 0700). No trailing "/".
QString resolveProgramHome(const ProgramHomeInputs& inputs);

// The inputs of the running program.
ProgramHomeInputs currentProgramHomeInputs();
