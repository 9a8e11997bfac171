// modEditor's file commands: Open (dialog, recent list, dropped file), samples, Save, Save As.
#include "editor/modEditor.h"

#include <QFileInfo>

namespace {

QString fileNameOf(const QString& path) { return path.mid(path.lastIndexOf('/') + 1); }
QString folderOf(const QString& path) { return path.left(path.lastIndexOf('/') + 1); }
// The folder of the dialogs ends with "/", so that a sample's name joins it as a path.
QString asFolder(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith('/') ? folder : folder + QLatin1Char('/');
}

constexpr int kFolderForSaving = 2;
constexpr int kFolderForOpening = 3;

} // namespace

// A file that is open already, or one that cannot be read, is refused before any document is
// made for it: an empty document under the file's name would replace the file when saved.
bool modEditor::openIsRefused(const QString& Path)
{
    if (pEditor_GetOpenCntOfPath(Path) > 0) {
        m_host.pShowErrorMessage(QString());
        return true;
    }
    if (!m_files.canOpen(Path)) {
        m_host.showAlert(QStringLiteral("Open File"),
                         QStringLiteral("The file could not be opened:\r\n") + Path +
                             QStringLiteral("\r\n") + m_files.lastError());
        return true;
    }
    return false;
}

QString modEditor::leftOutOf(int count, const char* unit)
{
    return QString::number(count) + QLatin1Char(' ') + QString::fromLatin1(unit) +
           (count == 1 ? QStringLiteral(" that the editor cannot hold was left out of")
                       : QStringLiteral("s that the editor cannot hold were left out of"));
}

void modEditor::tellDroppedBytes(const clsEditorBox& doc, const QString& path)
{
    // The read hands the clean-up one 0 byte past the file's end, which it counts as dropped.
    const int dropped = doc.fields().CleanCounts[BufferText::kCleanDropped] - 1;
    if (dropped <= 0)
        return;
    m_host.showAlert(QStringLiteral("Open File"),
                     leftOutOf(dropped, "byte") + QStringLiteral("\r\n") + path +
                         QStringLiteral("\r\nSaving the document writes the file without them."));
}

void modEditor::pEditor_FileOpen(const QString& Path, bool UpdateFolder)
{
    const QString name = fileNameOf(Path);
    if (name.isEmpty() || openIsRefused(Path))
        return;
    mstrCurFilePathWName = Path;
    if (UpdateFolder)
        mstrFileFolder = folderOf(Path);
    mstrCurFileName = name;
    const int slot = DocAddDelete(0, Path, OpenFile);
    if (slot < 0)
        return;
    clsEditorBox& doc = *mclsEditBox[std::size_t(slot)];
    const int read = doc.pFileOpen(Path);
    if (read < 1 && !m_files.lastError().isEmpty()) {
        // The file went away or became unreadable since it was checked.
        m_host.showAlert(QStringLiteral("Open File"),
                         QStringLiteral("The file could not be opened:\r\n") + Path +
                             QStringLiteral("\r\n") + m_files.lastError());
        DocAddDelete(slot, QString(), CloseDoc);
        pEditor_Refresh();
        return;
    }
    pEditor_CaptionSet(Path, false);
    m_host.effectStop();
    pEditor_Refresh();
    pEditor_OutlineUpdate(name);
    m_host.recentAdd(Path);
    tellDroppedBytes(doc, Path);
}

void modEditor::pEditor_FileOpenDialog()
{
    if (mstrFileFolder.isEmpty())
        mstrFileFolder = asFolder(m_host.folderForPurpose(kFolderForOpening));
    const std::optional<QString> chosen = m_host.openFileDialog(
        QStringLiteral("Open File"), mstrFileFolder, documentDialogFilters());
    if (chosen && !chosen->isEmpty())
        pEditor_FileOpen(*chosen, true);
}

void modEditor::pEditor_FileOpenRecent(int Index)
{
    const QString path = m_host.recentGet(Index);
    if (!path.isEmpty())
        pEditor_FileOpen(path, false);
}

void modEditor::pEditor_OpenSample(std::string_view Code, const QString& Name)
{
    if (Code.empty())
        return;
    m_host.effectStop();
    const int slot = DocAddDelete(0, Name, OpenSample);
    if (slot < 0)
        return;
    mclsEditBox[std::size_t(slot)]->pFileOpenSample(Code, Name);
    if (!Name.isEmpty()) {
        mstrCurFileName = Name;
        pEditor_CaptionSet(Name, true);
    }
    pEditor_Refresh();
    pEditor_OutlineUpdate(Name);
}

// A failed write leaves the document as it was, still marked unsaved, and says why.
bool modEditor::saveTo(int slot, const QString& path)
{
    if (writeDocument(slot, path))
        return true;
    m_host.showAlert(QStringLiteral("Save File"),
                     QStringLiteral("The file could not be saved:\r\n") + path +
                         QStringLiteral("\r\n") + m_files.lastError());
    return false;
}

// The Save File As dialog; empty when cancelled, or when the chosen file is open in another
// document (two documents of one file would overwrite each other's edits).
QString modEditor::saveAsPath()
{
    const clsEditorBox* doc = activeDocument();
    const std::optional<QString> chosen =
        m_host.saveFileDialog(QStringLiteral("Save File As"), mstrFileFolder,
                              doc ? doc->pGetFileName() : QString(), documentDialogFilters());
    if (!chosen || chosen->isEmpty())
        return QString();
    for (std::size_t slot = 0; slot < mclsEditBox.size(); ++slot) {
        if (int(slot) != mlngEditDocActive && mblnEditDocUsed[slot] &&
            sameFile(mclsEditBox[slot]->pGetFilePathWName(), *chosen)) {
            m_host.pShowErrorMessage(QString());
            return QString();
        }
    }
    return *chosen;
}

void modEditor::pEditor_FileSave(bool SaveAs)
{
    clsEditorBox* doc = active();
    if (!doc)
        return;
    if (mstrFileFolder.isEmpty())
        mstrFileFolder = asFolder(m_host.folderForPurpose(kFolderForSaving));
    QString path = doc->pGetFilePathWName();
    // A sample's path is its bare name. It is saved into the last folder used, but never over a
    // file that is there already, nor into a folder that is not there (a fresh home may have no
    // Documents folder): those go through Save As, whose dialog asks first.
    if (!SaveAs && !path.isEmpty() && !path.contains('/')) {
        const QString joined = mstrFileFolder.isEmpty() ? QString() : mstrFileFolder + path;
        SaveAs = joined.isEmpty() || QFileInfo::exists(joined) ||
                 !QFileInfo(mstrFileFolder).isDir();
        path = joined;
    }
    if (!SaveAs && !path.isEmpty()) {
        if (saveTo(mlngEditDocActive, path))
            pEditor_CaptionSet(path, false);
        pEditor_Refresh();
        return;
    }
    const QString chosen = saveAsPath();
    if (chosen.isEmpty())
        return;
    mstrCurFilePathWName = chosen;
    mstrFileFolder = folderOf(chosen);
    mstrCurFileName = fileNameOf(chosen);
    if (saveTo(mlngEditDocActive, chosen)) {
        m_host.pFileTabTask(TabTask::Text, mlngEditDocActive, mstrCurFileName);
        pEditor_CaptionSet(chosen, false);
    }
    pEditor_Refresh();
}

void modEditor::pEditor_DocClose()
{
    DocAddDelete(mlngEditDocActive, QString(), CloseDoc);
    pEditor_Refresh();
    m_host.clearOutline();
}
