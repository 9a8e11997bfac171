// The text a window's Help button hands to the help pop-up, built line by line the way the
// pop-up shows it: a blank before every non-empty line, CR LF between lines, the longest line
// and the line count kept for the pop-up's size.
#pragma once

#include <QString>

struct HelpPopupText {
    QString caption;
    QString text;
    int longest = 0; // characters of the longest line as shown, its leading blank counted
    int lines = 0;   // lines, the empty ones included

    void pHelpAddLine(const QString& line);
};
