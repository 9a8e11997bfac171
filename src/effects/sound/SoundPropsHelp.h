// The help text of the sound properties dialog, built line by line for the help pop-up.
#pragma once

#include <QString>
#include <QStringList>

struct SoundHelpText {
    QString title;
    QString text;    // the lines joined by CR LF, each non-empty one after one blank
    int longest = 0; // characters in the longest line, the added blank not counted
    int lines = 0;   // lines, the empty ones included
};

// The help's title and its 26 lines from the program's assets.
SoundHelpText soundPropsHelp();
// Appends lines the way the help pop-up's texts are built.
SoundHelpText buildHelpText(const QString& title, const QStringList& lines);
