// The dialogs with the program's settings.
#include "shell/modFileCommonDialog.h"

// Passes filterIndex through as the dialog service gives it. On cancel fileName is left untouched
// and -1 is returned.
int modFileCommonDialog::pSaveFileDialog(QObject* owner, const QString& title,
                                         const QString& initialFolder, const QString& initialFile,
                                         const QList<FileDialogFilter>& filters,
                                         QString& fileName)
{
    const auto answer = m_dialogs.saveFileName(owner, title, initialFolder, initialFile, filters);
    if (!answer)
        return -1;
    fileName = answer->path;
    return answer->filterIndex;
}

int modFileCommonDialog::pOpenFileDialog(QObject* owner, const QString& title,
                                         const QString& initialFolder, const QString& filterText,
                                         const QString& pattern, QString& fileName)
{
    // Wraps the single filterText and pattern pair into a one-entry list for the general overload.
    return pOpenFileDialog(owner, title, initialFolder, {{filterText, pattern}}, fileName);
}

int modFileCommonDialog::pOpenFileDialog(QObject* owner, const QString& title,
                                         const QString& initialFolder,
                                         const QList<FileDialogFilter>& filters,
                                         QString& fileName)
{
    const auto answer = m_dialogs.openFileName(owner, title, initialFolder, filters);
    if (!answer)
        return -1;
    // The result is 0 whichever filter was selected, because the open service reports only the
    // path.
    fileName = *answer;
    return 0;
}

// Python comes first, so it is the list's first filter.
QList<FileDialogFilter> documentFileFilters()
{
    return {{"Python File (*.py)", "*.py"},
            {"Text File (*.txt)", "*.txt"},
            {"All Files (*.*)", "*.*"}};
}
