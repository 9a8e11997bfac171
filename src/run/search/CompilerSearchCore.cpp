// The interpreter search's state and rules.
#include "run/search/CompilerSearchCore.h"

#include "run/search/InterpreterLines.h"

QStringList CompilerSearchCore::searchMethods()
{
    // The order matches Method (0 Which, 1 PathScan), so an index from this list converts straight
    // to a Method.
    return {QStringLiteral("which -a python3 python"), QStringLiteral("Scan PATH for python")};
}

CompilerSearchCore::CompilerSearchCore(Parts parts) : m_parts(std::move(parts)) {}

void CompilerSearchCore::cboSearchMethod_Click(int index)
{
    // An out-of-range index keeps the previously chosen method.
    if (index >= 0 && index < searchMethods().size())
        mintSearchMethod = index;
}

void CompilerSearchCore::pRunSearch(Method method)
{
    QStringList found;
    if (method == Method::PathScan) {
        // Without a PATH provider the scan gets an empty string; without capture, a "which" search
        // leaves the list empty.
        found = InterpreterLines::pScanPath(m_parts.pathVariable ? m_parts.pathVariable()
                                                                 : QString());
    } else if (m_parts.capture) {
        found = m_parts.capture(QStringLiteral("which"),
                                {QStringLiteral("-a"), QStringLiteral("python3"),
                                 QStringLiteral("python")});
    }
    // The list is cut to kLineMax before duplicates are removed, so fewer lines may remain.
    m_lines = InterpreterLines::pUniqueLines(found.mid(0, InterpreterLines::kLineMax));
}

void CompilerSearchCore::lstCompilers_Click(int row)
{
    if (row < 0 || row >= m_lines.size())
        return;
    m_chosen = true;
    // The status text and colour come from the same check of the chosen file.
    m_chosenPath = InterpreterLines::pPathFromLine(m_lines.at(row));
    m_statusText = InterpreterLines::pCheckPathFile(m_chosenPath, m_statusColor);
}

void CompilerSearchCore::okClick()
{
    if (!m_chosenPath.isEmpty() && m_parts.setPath)
        m_parts.setPath(m_chosenPath);
}

void CompilerSearchCore::tmrTask_Timer()
{
    if (mlngStartupDone != 0)
        return;
    pRunSearch(Method::Which);
    // Marked done after the search, so later ticks return at once.
    mlngStartupDone = 2;
}

QString CompilerSearchCore::pathText() const
{
    return m_chosen ? m_chosenPath : QStringLiteral("Not Set");
}
