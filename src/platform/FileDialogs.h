// The Open and Save As dialogs behind an interface, so engines and tests never need a window.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QObject;

// One entry of a dialog's type list, as the program writes it: "Python File (*.py)" and "*.py".
struct FileDialogFilter {
    QString description;
    QString pattern; // one or more patterns separated by ";"
};

struct SaveDialogAnswer {
    QString path;
    int filterIndex = 1; // 1-based index of the filter selected when the user confirmed
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Asks before replacing an existing file; no default suffix is added. Nothing on cancel.
    virtual std::optional<SaveDialogAnswer>
    saveFileName(QObject* owner, const QString& title, const QString& initialFolder,
                 const QString& initialFile, const QList<FileDialogFilter>& filters) = 0;
    // The chosen file (which need not exist), or nothing on cancel.
    virtual std::optional<QString> openFileName(QObject* owner, const QString& title,
                                                const QString& initialFolder,
                                                const QList<FileDialogFilter>& filters) = 0;
};

// The filter as Qt lists it: the patterns in the parentheses, "*.*" (every file on Windows)
// turned into "*", several patterns separated by blanks: "All Files (*)".
QString qtNameFilter(const FileDialogFilter& filter);

// The folder a dialog opens in: the folder itself when it exists, else the nearest folder above
// it that exists (Qt's dialog would open in the working folder). An empty folder stays empty.
QString existingFolderFor(const QString& folder);
