// The tool windows' help texts.
#include "tools/ToolHelp.h"

#include "platform/ByteText.h"
#include "tools/ToolAssets.h"

#include <algorithm>

void ToolHelpText::pHelpAddLine(const QString& line)
{
    const QString shown = line.isEmpty() ? QString() : QLatin1Char(' ') + line;
    if (lines > 0)
        text += QStringLiteral("\r\n");
    text += shown;
    longest = std::max(longest, int(shown.size()));
    ++lines;
}

ToolHelpText toolHelp(const QString& caption, const char* path)
{
    ToolHelpText help;
    help.caption = caption;
    for (const std::string& line : toolAssetLines(path))
        help.pHelpAddLine(fromSingleBytes(line));
    return help;
}
