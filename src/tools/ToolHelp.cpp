// The tool windows' help texts.
#include "tools/ToolHelp.h"

#include "platform/ByteText.h"
#include "tools/ToolAssets.h"

// Asset lines are turned back from single-byte text and added in order; a missing asset leaves
// only the caption.
HelpPopupText toolHelp(const QString& caption, const char* path)
{
    HelpPopupText help;
    help.caption = caption;
    for (const std::string& line : toolAssetLines(path))
        help.pHelpAddLine(fromSingleBytes(line));
    return help;
}
