// Building the help pop-up's text.
#include "controls/HelpPopupText.h"

#include <algorithm>

void HelpPopupText::pHelpAddLine(const QString& line)
{
    // Empty lines stay empty; the others get one leading blank, which counts toward longest.
    const QString shown = line.isEmpty() ? QString() : QLatin1Char(' ') + line;
    if (lines > 0)
        text += QStringLiteral("\r\n");
    text += shown;
    longest = std::max(longest, int(shown.size()));
    ++lines;
}
