// Reading and writing the explorer's type list.
#include "tools/explorer/ExplorerFileTypes.h"

#include <QStringList>

namespace {

constexpr int kListTextMax = 40; // characters of the list that are read

// The list's parts, each true when it selects its type.
std::vector<bool> selectedParts(const QString& TypeList)
{
    QString text = TypeList.trimmed();
    if (text.isEmpty())
        text = QStringLiteral("n");
    std::vector<bool> parts;
    // Only the first 40 characters are split at commas, and a part counts as selected when it
    // holds a "y" anywhere, in either case: "n,Y,yes" gives false, true, true.
    for (const QString& part : text.left(kListTextMax).split(u','))
        parts.push_back(part.contains(u'y', Qt::CaseInsensitive));
    return parts;
}

} // namespace

QString pGetFilter(const QString& TypeList)
{
    if (TypeList.trimmed().isEmpty())
        return QStringLiteral("*.*");
    const std::vector<bool> parts = selectedParts(TypeList);
    QStringList patterns;
    // Parts beyond the nine known types are ignored; for "n,y,n,y" the loop gathers "*.py" and
    // then "*.c|*.h", giving "*.py|*.c|*.h".
    for (std::size_t i = 0; i < parts.size() && i < kExplorerFileTypes.size(); ++i) {
        if (!parts[i])
            continue;
        // Index 0 is "All files", which stands for every name, so it ends the search with "*.*"
        // alone.
        if (i == 0)
            return QStringLiteral("*.*");
        patterns << QString::fromLatin1(kExplorerFileTypes[i].patterns);
    }
    return patterns.join(u'|');
}

std::vector<bool> pChecksFromTypeList(const QString& TypeList, int ItemCount)
{
    const std::vector<bool> parts = selectedParts(TypeList);
    // A negative ItemCount gives no checks; items past the list's parts stay unchecked.
    std::vector<bool> checks(std::size_t(std::max(0, ItemCount)), false);
    for (std::size_t i = 0; i < checks.size() && i < parts.size(); ++i)
        checks[i] = parts[i];
    return checks;
}

QString pTypeListFromChecks(const std::vector<bool>& Checks)
{
    QString text;
    for (std::size_t i = 0; i < Checks.size(); ++i) {
        if (i > 0)
            text += u',';
        text += Checks[i] ? u'y' : u'n';
    }
    return text;
}

void pBoolToCheckValue(bool Value, int& CheckValue)
{
    CheckValue = Value ? 1 : 0;
}
