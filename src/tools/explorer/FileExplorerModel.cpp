// Listing commands, listings and selections of the file explorer.
#include "tools/explorer/FileExplorerModel.h"

#include "common/AppSettings.h"
#include "common/modFileStrFunctions.h"
#include "tools/explorer/ExplorerFileTypes.h"

#include <QStringList>

namespace {

constexpr int kPatternsMax = 10; // a tenth pattern keeps any further "|" in it

// A folder below another; either may be empty.
QString joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty())
        return folder + name;
    return folder + u'/' + name;
}

} // namespace

QString FileExplorerModel::parentLine()
{
    return QStringLiteral("..Parent Folder") + QString(20, u' ') + QStringLiteral("<folder>");
}

FileExplorerModel::FileExplorerModel(FileExplorerSettings& settings, const Clock& clock,
                                     QString programFolder)
    : m_settings(settings), m_programFolder(std::move(programFolder)), m_list(clock)
{
}

QString FileExplorerModel::listingCommand() const
{
    QString command = pGetFilter(m_settings.FileTypeList) + u' ';
    if (m_settings.SortByDate)
        command += QStringLiteral("/st ");
    if (m_settings.ShowFileAge)
        command += QStringLiteral("/ag ");
    return command + QStringLiteral("/ie /tm /nw34 ");
}

void FileExplorerModel::pRefresh()
{
    pListFolder(listingCommand(), true);
}

QString FileExplorerModel::listedFolder() const
{
    return joinPath(m_programFolder, m_listedFolder);
}

void FileExplorerModel::pListFolder(const QString& command, bool withParentLine)
{
    if (command.trimmed().isEmpty())
        return;
    // Split before trimming: with no type chosen the command begins with the blank that marks
    // where its switches start.
    QString patterns = command;
    m_listedFolder = m_selectedFolder;
    const QString folder = listedFolder();
    QString switches;
    modSysFileStrFunctions::pSplitAtSlash(patterns, switches);
    bool sortByDate = false;
    m_list.pDirListSetSwitches(switches, sortByDate);

    QStringList parts = patterns.trimmed().split(u'|');
    while (parts.size() > kPatternsMax)
        parts[kPatternsMax - 1] += u'|' + parts.takeAt(kPatternsMax);
    bool neverAborted = false;
    m_list.pDirListScan(folder, QStringLiteral("*.*"), false, neverAborted,
                        modSysFileFunctions::DirList::FoldersOnly);
    for (const QString& pattern : parts) {
        if (!pattern.isEmpty())
            m_list.pDirListScan(folder, pattern, true, neverAborted,
                                modSysFileFunctions::DirList::FilesOnly);
    }
    int count = m_list.pDirListFinish(false);
    if (sortByDate)
        count = m_list.pDirListSort();

    m_lines.clear();
    if (withParentLine)
        m_lines.push_back({parentLine(), LineKind::Parent, QString()});
    for (int i = 0; i < count; ++i) {
        const QString text = m_list.pDirListGetLine();
        const modSysFileFunctions::DirListEntry* entry = m_list.lastLineEntry();
        if (text.isEmpty() || !entry)
            continue;
        m_lines.push_back({text, entry->IsFolder ? LineKind::Folder : LineKind::File, entry->Name});
    }
}

void FileExplorerModel::pClassifyLine(int row)
{
    if (row < 0 || row >= int(m_lines.size()))
        return;
    const Line& line = m_lines[std::size_t(row)];
    switch (line.kind) {
    case LineKind::Parent: {
        // One folder up from the one listed; the program folder is the top.
        const qsizetype slash = m_listedFolder.lastIndexOf(u'/');
        m_selectedFolder = slash < 0 ? QString() : m_listedFolder.left(slash);
        break;
    }
    case LineKind::Folder:
        // Folders are entered from the one listed, so a folder inside a subfolder is that one.
        m_selectedFolder = joinPath(m_listedFolder, line.name);
        break;
    case LineKind::File:
        m_selectedFile = listedFolder() + u'/' + line.name;
        break;
    }
}

QString FileExplorerModel::headerText() const
{
    return m_selectedFile.isEmpty() ? listedFolder() + u'/' : m_selectedFile;
}
