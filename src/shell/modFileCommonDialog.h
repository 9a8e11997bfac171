// The Open and Save As dialogs with the program's fixed settings, and the folders their callers
// remember between calls.
#pragma once

#include "platform/FileDialogs.h"

#include <QString>

class modFileCommonDialog {
public:
    explicit modFileCommonDialog(FileDialogs& dialogs) : m_dialogs(dialogs) {}

    // Save As: the 1-based index of the filter selected when the user confirmed, or -1 on
    // cancel. fileName is set only on success. The dialog asks before replacing a file.
    int pSaveFileDialog(QObject* owner, const QString& title, const QString& initialFolder,
                        const QString& initialFile, const QList<FileDialogFilter>& filters,
                        QString& fileName);
    // Open with one filter (filterText and pattern): 0 when a file was chosen, else -1.
    int pOpenFileDialog(QObject* owner, const QString& title, const QString& initialFolder,
                        const QString& filterText, const QString& pattern, QString& fileName);
    // Open with a complete list of filters.
    int pOpenFileDialog(QObject* owner, const QString& title, const QString& initialFolder,
                        const QList<FileDialogFilter>& filters, QString& fileName);

    QString mstrFileFolder;      // folder of the last opened or saved document
    QString mstrClipboardFolder; // folder of the last Save All of the local clipboards
    QString mstrBackupsFolder;   // a backups folder; nothing sets it

private:
    FileDialogs& m_dialogs;
};

// "Python File (*.py)", "Text File (*.txt)", "All Files (*.*)": the document dialogs' list.
QList<FileDialogFilter> documentFileFilters();
