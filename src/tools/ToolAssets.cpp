// Reading the editor tools' resources.
#include "tools/ToolAssets.h"

#include "platform/ByteText.h"

#include <QFile>

// Resources in a static library need an explicit registration, made before the first read.
static void registerToolResources()
{
    Q_INIT_RESOURCE(tools);
}

std::vector<std::string> toolAssetLines(const char* path)
{
    registerToolResources();
    QFile file(QStringLiteral(":/tools/") + QLatin1String(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The text after the last LF is empty: it is no line of its own.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    std::vector<std::string> result;
    result.reserve(std::size_t(lines.size()));
    for (const QString& line : lines)
        result.push_back(toSingleBytes(line));
    return result;
}
