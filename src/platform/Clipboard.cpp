// Line ends of clipboard text.
#include "platform/Clipboard.h"

QString withCrLfLineEnds(const QString& text)
{
    QString result;
    // Room for one added CR per sixteen characters: 160 characters reserve 170.
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('\r')) {
            result.append(QLatin1String("\r\n"));
            // A CR followed by LF is one line end: skipping the LF keeps "a\r\nb" from becoming
            // "a\r\n\r\nb".
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (ch == QLatin1Char('\n')) {
            result.append(QLatin1String("\r\n"));
        } else {
            result.append(ch);
        }
    }
    return result;
}
