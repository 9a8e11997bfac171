// The sound properties' help text.
#include "effects/sound/SoundPropsHelp.h"

#include "common/ResourceText.h"

#include <algorithm>

// Resources in a static library need an explicit registration before the first read.
static void registerSoundHelp()
{
    // Q_INIT_RESOURCE has to run before resourceLines reads the file below. It is called on every
    // soundPropsHelp call, not only the first.
    Q_INIT_RESOURCE(soundhelp);
}

SoundHelpText buildHelpText(const QString& title, const QStringList& lines)
{
    SoundHelpText help;
    help.title = title;
    bool first = true;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            help.text += QStringLiteral("\r\n");
        } else {
            help.text += (first ? QStringLiteral(" ") : QStringLiteral("\r\n ")) + line;
            first = false;
        }
        help.longest = std::max(help.longest, int(line.size()));
        ++help.lines;
    }
    return help;
}

SoundHelpText soundPropsHelp()
{
    registerSoundHelp();
    QStringList lines;
    // Latin-1 turns each resource byte into exactly one character.
    for (const QByteArray& line : resourceLines(QStringLiteral(":/soundhelp/soundprops.txt")))
        lines.append(QString::fromLatin1(line));
    return buildHelpText(QStringLiteral("Help:  Sound Variable Correlation"), lines);
}
