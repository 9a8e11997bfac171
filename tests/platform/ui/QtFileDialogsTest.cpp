// The Qt dialogs answered by a test hand: the filters they list and what they return.
#include "platform/ui/QtFileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Acts on the next file dialog once its own event loop runs.
void answerNextDialog(const std::function<void(QFileDialog&)>& act)
{
    QTimer::singleShot(10, [act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return answerNextDialog(act);
        act(*dialog);
    });
}

const QList<FileDialogFilter> kFilters = {{"Python File (*.py)", "*.py"},
                                          {"Text File (*.txt)", "*.txt"},
                                          {"All Files (*.*)", "*.*"}};

TEST(QtFileDialogs, SaveListsTheFiltersAndAnswersTheChosenOne)
{
    QTemporaryDir dir;
    QStringList listed;
    answerNextDialog([&](QFileDialog& dialog) {
        listed = dialog.nameFilters();
        dialog.selectNameFilter(listed.value(1));
        // selectFile leaves the name box alone while that box has the focus, and whether it
        // has it yet depends on when the window was activated: take the focus away first.
        if (QWidget* focused = dialog.focusWidget())
            focused->clearFocus();
        dialog.selectFile(dir.path() + "/notes.txt");
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    QtFileDialogs dialogs;
    const auto answer = dialogs.saveFileName(nullptr, "Save As", dir.path(), "a.py", kFilters);
    EXPECT_EQ(listed, (QStringList{"Python File (*.py)", "Text File (*.txt)", "All Files (*)"}));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->path, dir.path() + "/notes.txt");
    EXPECT_EQ(answer->filterIndex, 2);
}

TEST(QtFileDialogs, ACancelledOpenAnswersNothing)
{
    answerNextDialog([](QFileDialog& dialog) { dialog.reject(); });
    QtFileDialogs dialogs;
    EXPECT_FALSE(dialogs.openFileName(nullptr, "Open", QDir::tempPath(), kFilters));
}

// A fresh home may have no Documents folder: the dialog opens in the nearest folder above the
// one asked for, not in the program's working folder.
TEST(QtFileDialogs, AFolderThatIsNotThereOpensTheNearestOneAbove)
{
    QTemporaryDir dir;
    QString shown;
    answerNextDialog([&](QFileDialog& dialog) {
        shown = dialog.directory().absolutePath();
        dialog.reject();
    });
    QtFileDialogs dialogs;
    dialogs.openFileName(nullptr, "Open", dir.path() + "/Documents/QVCoder", kFilters);
    EXPECT_EQ(shown.toStdString(), QDir(dir.path()).absolutePath().toStdString());
}

} // namespace
