// The sound properties' help text.
#include "effects/sound/SoundPropsHelp.h"

#include <QFile>

#include <algorithm>

// Resources in a static library need an explicit registration before the first read.
static void registerSoundHelp()
{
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
    QFile file(QStringLiteral(":/soundhelp/soundprops.txt"));
    QStringList lines;
    if (file.open(QIODevice::ReadOnly)) {
        QString text = QString::fromLatin1(file.readAll());
        if (text.endsWith('\n'))
            text.chop(1);
        lines = text.split('\n');
    }
    return buildHelpText(QStringLiteral("Help:  Sound Variable Correlation"), lines);
}
