// The help texts of the tool windows' Help buttons, built line by line as the help pop-up shows
// them: a blank before every non-empty line, CR LF between lines, the longest line and the line
// count kept.
#pragma once

#include <QString>

struct ToolHelpText {
    QString caption;
    QString text;
    int longest = 0; // characters of the longest line
    int lines = 0;

    void pHelpAddLine(const QString& line);
};

// The help text of the asset at path below ":/tools/" under caption.
ToolHelpText toolHelp(const QString& caption, const char* path);
