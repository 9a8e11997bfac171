// The main window with the real document table and two files open in it, hello.py in slot 0 and
// enter.py in slot 1, for the tests of its save question: typing a mark, clicking a tab, and the
// message box with what it shows.
#pragma once

#include "shell/mainwindow/ui/MainWindowEditorParts.h"
#include "shell/ui/frmMain.h"

#include "controls/ui/ctlTabGroup.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

struct SaveQuestionFixture : ::testing::Test, MainWindowEditorParts {
    SaveQuestionFixture()
    {
        hello = writeFile("hello.py", "print('hello')\r\n");
        enter = writeFile("enter.py", "name = input()\r\n");
        launcher = std::make_unique<frmMain>(context);
        main = launcher->loadedMainWindow();
        main->show();
        // The empty first document takes hello.py; enter.py gets the next slot.
        editor.pEditor_FileOpen(hello, true);
        editor.pEditor_FileOpen(enter, true);
    }

    // "#" and a capital letter, typed as X11 reports them: with Shift.
    void typeMark(char letter)
    {
        for (const QChar c : {QChar(u'#'), QChar(letter)}) {
            const int key = c == u'#' ? int(Qt::Key_NumberSign) : int(c.unicode());
            QKeyEvent event(QEvent::KeyPress, key, Qt::ShiftModifier, QString(c));
            QApplication::sendEvent(main, &event);
        }
    }
    void clickTab(int slot) { emit main->tabStrip()->TabClick(slot); }
    // The document of a file, null when none is open.
    const clsEditorBox* documentOf(const QString& path)
    {
        for (int slot = 0; slot < modEditor::kSlotMax; ++slot) {
            const clsEditorBox* doc = editor.document(slot);
            if (doc && doc->pGetFilePathWName() == path)
                return doc;
        }
        return nullptr;
    }
    frmMessage* box() const { return main->messageBox(); }
    // The question as the box words it for the active document under name.
    QString question(const QString& name) const
    {
        return QString("There are %1 unsaved edits to this document:\r\n%2\r\n\r\n"
                       "Do you want to save the edits?")
            .arg(editor.pEditor_GetEditCnt())
            .arg(name);
    }
    // The pixels the box's text needs, wrapped as the box wraps it and in the font it shows it
    // in: the whole text is seen when this fits the text area.
    QSize neededForText() const
    {
        const QLabel* notes = box()->notes();
        return QFontMetrics(notes->font())
            .boundingRect(QRect(0, 0, notes->width(), 10000),
                          int(notes->alignment()) | Qt::TextWordWrap, notes->text())
            .size();
    }
    void expectWholeTextShown() const
    {
        const QSize needed = neededForText();
        const QSize area = box()->notes()->size();
        EXPECT_LE(needed.width(), area.width()) << box()->notesText().toStdString();
        EXPECT_LE(needed.height(), area.height()) << box()->notesText().toStdString();
        EXPECT_EQ(box()->size(), QSize(440, 213)) << "the box keeps its size";
    }

    QString hello;
    QString enter;
    std::unique_ptr<frmMain> launcher;
    frmWireDiagram* main = nullptr;
};
