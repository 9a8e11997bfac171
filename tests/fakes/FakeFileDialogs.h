// File dialogs that answer what the test set, and remember how they were asked.
#pragma once

#include "platform/FileDialogs.h"

struct FakeFileDialogs final : FileDialogs {
    // The next answers; nothing means the user cancelled.
    std::optional<SaveDialogAnswer> saveAnswer;
    std::optional<QString> openAnswer;
    // The last request.
    QString title;
    QString initialFolder;
    QString initialFile;
    QList<FileDialogFilter> filters;
    int calls = 0;

    std::optional<SaveDialogAnswer> saveFileName(QObject*, const QString& t, const QString& folder,
                                                 const QString& file,
                                                 const QList<FileDialogFilter>& f) override
    {
        remember(t, folder, file, f);
        return saveAnswer;
    }
    std::optional<QString> openFileName(QObject*, const QString& t, const QString& folder,
                                        const QList<FileDialogFilter>& f) override
    {
        remember(t, folder, QString(), f);
        return openAnswer;
    }

private:
    void remember(const QString& t, const QString& folder, const QString& file,
                  const QList<FileDialogFilter>& f)
    {
        ++calls;
        title = t;
        initialFolder = folder;
        initialFile = file;
        filters = f;
    }
};
