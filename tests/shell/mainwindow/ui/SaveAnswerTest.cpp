// "Alert: Save Document?" names the document it is about, whole in the box's text area, and its
// answer acts on that document, whichever tab the student clicked while the box stood open; a
// document gone by then is left alone.
#include "shell/mainwindow/ui/MainWindowEditorParts.h"
#include "shell/ui/frmMain.h"

#include "controls/ui/ButtonRowClicks.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/ctlTabGroup.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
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
    EXPECT_EQ(readFile(enter), "name = input()\r\n");
    // The tab the student clicked stays the active document.
    EXPECT_EQ(editor.activeDocument(), enterDoc);
    EXPECT_EQ(main->caption2(), enter);

    const clsEditorBox* helloDoc = documentOf(hello);
    EXPECT_EQ(helloDoc != nullptr, c.helloOpen);
    if (helloDoc) {
        EXPECT_EQ(helloDoc->text(), helloText);
    }
    EXPECT_EQ(readFile(hello).contains("#A"), c.helloSaved);
    EXPECT_EQ(main->tabStrip()->model().tabCount(), c.helloOpen ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveAnswerCases,
                         ::testing::Values(AnswerCase{"save", 0, true, true},
                                           AnswerCase{"dont_save", 1, false, false},
                                           AnswerCase{"cancel", 2, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveAnswerTest, TheQuestionNamesTheDocumentAndShortensALongNameToFitTheBox)
{
    const QString longName =
        "my_very_long_program_name_for_the_science_fair_about_rockets_and_planets.py";
    const QString longPath = writeFile(longName, "x = 1\r\n");
    struct Case {
        const char* what;
        std::function<void()> activate;
        const char* nameStart;
        bool shortened;
    } cases[] = {
        {"a file", [&] { clickTab(0); }, "hello.py", false},
        {"an untitled document", [&] { editor.pEditor_FileNew(); }, "Untitled", false},
        {"a long name", [&] { editor.pEditor_FileOpen(longPath, true); }, "my_very_long", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.activate();
        typeMark('A');
        // The name the document's tab shows.
        const QString tabText = main->tabStrip()->model().tab(editor.activeSlot()).Text;
        main->pPromptToSave(int(SaveTask::CloseDocument));
        ASSERT_TRUE(box()->isVisible());
        EXPECT_EQ(box()->caption(), "Alert: Save Document?");
        EXPECT_EQ(box()->buttons()->model().buttonCount(), 3);
        const QString shown = box()->notesText().section("\r\n", 1, 1);
        EXPECT_EQ(box()->notesText(), question(shown));
        EXPECT_TRUE(shown.startsWith(c.nameStart)) << shown.toStdString();
        if (c.shortened) {
            EXPECT_EQ(tabText, longName);
            EXPECT_LT(shown.size(), longName.size());
            EXPECT_TRUE(shown.endsWith("planets.py")) << shown.toStdString();
        } else {
            EXPECT_EQ(shown, tabText);
        }
        expectWholeTextShown();
        clickButton(box()->buttons(), 2);
    }
}

TEST_F(SaveAnswerTest, TheQuestionOverAJokeStillShownTakesItsOwnFont)
{
    // A run error's joke is in 22-point bold; the question reuses the box while it stands.
    main->pShowMessage(QString(), true);
    ASSERT_TRUE(box()->isVisible());
    EXPECT_EQ(box()->notesFont().pointSize(), 22);
    EXPECT_TRUE(box()->notesFont().bold());
    clickTab(0);
    typeMark('A');
    main->pPromptToSave(int(SaveTask::CloseDocument));
    ASSERT_TRUE(box()->isVisible());
    EXPECT_EQ(main->findChildren<frmMessage*>().size(), 1);
    EXPECT_EQ(box()->caption(), "Alert: Save Document?");
    EXPECT_EQ(box()->notesFont().pointSize(), 14);
    EXPECT_FALSE(box()->notesFont().bold());
    EXPECT_EQ(box()->notesText(), question("hello.py"));
    expectWholeTextShown();
    // And the next joke over the question is bold and large again.
    main->pShowMessage(QString(), true);
    EXPECT_EQ(box()->notesFont().pointSize(), 22);
    EXPECT_TRUE(box()->notesFont().bold());
}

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
