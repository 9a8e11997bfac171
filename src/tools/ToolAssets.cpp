// Reading the editor tools' resources.
#include "tools/ToolAssets.h"

#include "common/ResourceText.h"
#include "platform/ByteText.h"

// Resources in a static library need an explicit registration, made before the first read.
static void registerToolResources()
{
    Q_INIT_RESOURCE(tools);
}

std::vector<std::string> toolAssetLines(const char* path)
{
    registerToolResources();
    const QList<QByteArray> lines = resourceLines(QStringLiteral(":/tools/") + QLatin1String(path));
    std::vector<std::string> result;
    result.reserve(std::size_t(lines.size()));
    for (const QByteArray& line : lines)
        result.push_back(toSingleBytes(QString::fromUtf8(line)));
    return result;
}
