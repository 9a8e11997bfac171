// The dialogs through QFileDialog.
#include "platform/ui/QtFileDialogs.h"

#include <QFileDialog>
#include <QWidget>

#include <algorithm>

namespace {

// Each filter becomes Qt's name-filter text in the same order, so an index into the result is also
// an index into filters.
QStringList qtFilters(const QList<FileDialogFilter>& filters)
{
    QStringList out;
    for (const FileDialogFilter& filter : filters)
        out << qtNameFilter(filter);
    return out;
}

} // namespace

std::optional<SaveDialogAnswer> QtFileDialogs::saveFileName(QObject* owner, const QString& title,
                                                            const QString& initialFolder,
                                                            const QString& initialFile,
                                                            const QList<FileDialogFilter>& filters)
{
    const QStringList names = qtFilters(filters);
    // The first filter is preselected; value(0) gives an empty string when there are no filters.
    QString selected = names.value(0);
    const QString folder = existingFolderFor(initialFolder);
    // A start path that names a file makes Qt open that folder with the name proposed, e.g.
    // "/home/u" and "a.txt" give "/home/u/a.txt".
    const QString start = initialFile.isEmpty() ? folder : folder + '/' + initialFile;
    const QString path = QFileDialog::getSaveFileName(qobject_cast<QWidget*>(owner), title, start,
                                                      names.join(";;"), &selected);
    // The dialog returns an empty path when it was cancelled.
    if (path.isEmpty())
        return std::nullopt;
    // The chosen filter is counted from 1: the second gives 2, and a selection not found in names
    // (indexOf gives -1) is raised to 1 by the max.
    return SaveDialogAnswer{path, std::max(1, int(names.indexOf(selected)) + 1)};
}

std::optional<QString> QtFileDialogs::openFileName(QObject* owner, const QString& title,
                                                   const QString& initialFolder,
                                                   const QList<FileDialogFilter>& filters)
{
    // qobject_cast gives null when owner is not a widget, and the dialog then has no parent
    // window.
    const QString path = QFileDialog::getOpenFileName(qobject_cast<QWidget*>(owner), title,
                                                      existingFolderFor(initialFolder),
                                                      qtFilters(filters).join(";;"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
