// The Open and Save As dialogs of Qt.
#pragma once

#include "platform/FileDialogs.h"

// Both calls return nothing when the user cancels the dialog; the save call also tells which
// filter was chosen.
class QtFileDialogs final : public FileDialogs {
public:
    // The answer's filter number counts from 1, in the order of filters.
    std::optional<SaveDialogAnswer> saveFileName(QObject* owner, const QString& title,
                                                 const QString& initialFolder,
                                                 const QString& initialFile,
                                                 const QList<FileDialogFilter>& filters) override;
    std::optional<QString> openFileName(QObject* owner, const QString& title,
                                        const QString& initialFolder,
                                        const QList<FileDialogFilter>& filters) override;
};
