// The answer to "Alert: Save Document?" acts on the document the question was about, whichever
// tab the student clicked while the box stood open; a document gone by then is left alone.
#include "shell/mainwindow/ui/MainWindowEditorParts.h"
#include "shell/ui/frmMain.h"

#include "controls/ui/ButtonRowClicks.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/ctlTabGroup.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

struct SaveAnswerTest : ::testing::Test, MainWindowEditorParts {
    SaveAnswerTest()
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

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(home.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    static QByteArray onDisk(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

    QString hello;
    QString enter;
    std::unique_ptr<frmMain> launcher;
    frmWireDiagram* main = nullptr;
};

struct AnswerCase {
    const char* name;
    int button;
    bool helloOpen;  // hello.py is still open afterwards
    bool helloSaved; // its file holds the edit
};

struct SaveAnswerCases : SaveAnswerTest, ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SaveAnswerCases, TheAnswerReachesTheDocumentAskedAboutNotTheActiveOne)
{
    const AnswerCase& c = GetParam();
    typeMark('B'); // into enter.py
    const std::string enterText = editor.activeDocument()->text();
    clickTab(0);
    typeMark('A'); // into hello.py
    const std::string helloText = editor.activeDocument()->text();
    ASSERT_NE(helloText.find("#A"), std::string::npos);

    main->pPromptToSave(int(SaveTask::CloseDocument));
    ASSERT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->caption(), "Alert: Save Document?");
    clickTab(1);
    clickButton(box()->buttons(), c.button);

    const clsEditorBox* enterDoc = documentOf(enter);
    ASSERT_NE(enterDoc, nullptr);
    EXPECT_EQ(enterDoc->text(), enterText);
    EXPECT_EQ(onDisk(enter), "name = input()\r\n");
    // The tab the student clicked stays the active document.
    EXPECT_EQ(editor.activeDocument(), enterDoc);
    EXPECT_EQ(main->caption2(), enter);

    const clsEditorBox* helloDoc = documentOf(hello);
    EXPECT_EQ(helloDoc != nullptr, c.helloOpen);
    if (helloDoc) {
        EXPECT_EQ(helloDoc->text(), helloText);
    }
    EXPECT_EQ(onDisk(hello).contains("#A"), c.helloSaved);
    EXPECT_EQ(main->tabStrip()->model().tabCount(), c.helloOpen ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveAnswerCases,
                         ::testing::Values(AnswerCase{"save", 0, true, true},
                                           AnswerCase{"dont_save", 1, false, false},
                                           AnswerCase{"cancel", 2, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveAnswerTest, ADocumentClosedMeanwhileIsLeftAloneAndSoIsTheOneInItsSlot)
{
    clickTab(0);
    typeMark('A');
    main->pPromptToSave(int(SaveTask::CloseDocument));
    // hello.py goes without the question; third.py takes its slot and gets an edit.
    editor.pEditor_DocClose();
    const QString third = writeFile("third.py", "x = 3\r\n");
    editor.pEditor_FileOpen(third, true);
    typeMark('C');
    const std::string thirdText = editor.activeDocument()->text();
    clickButton(box()->buttons(), 1);
    ASSERT_NE(documentOf(third), nullptr);
    EXPECT_EQ(documentOf(third)->text(), thirdText);
    EXPECT_NE(documentOf(enter), nullptr);
    EXPECT_EQ(editor.docCount(), 2);
}

TEST_F(SaveAnswerTest, ASecondQuestionWhileTheBoxStandsOpenIsTheOneAnswered)
{
    typeMark('B');
    clickTab(0);
    typeMark('A');
    main->pPromptToSave(int(SaveTask::CloseDocument)); // about hello.py
    clickTab(1);
    main->pPromptToSave(int(SaveTask::CloseDocument)); // about enter.py, in the same box
    EXPECT_EQ(main->findChildren<frmMessage*>().size(), 1);
    clickTab(0);
    clickButton(box()->buttons(), 1);
    EXPECT_EQ(documentOf(enter), nullptr);
    ASSERT_NE(documentOf(hello), nullptr);
    EXPECT_NE(documentOf(hello)->text().find("#A"), std::string::npos);
    EXPECT_EQ(editor.activeDocument(), documentOf(hello));
}

} // namespace
