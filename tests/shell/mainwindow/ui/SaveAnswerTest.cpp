// "Alert: Save Document?" names the document it is about, whole in the box's text area, and its
// answer acts on that document, whichever tab the student clicked while the box stood open; a
// document gone by then is left alone.
#include "shell/mainwindow/ui/SaveQuestionFixture.h"

#include "controls/ui/ButtonRowClicks.h"
#include "controls/ui/ctlButtonGroup.h"

#include <QFile>

namespace {

struct SaveAnswerTest : SaveQuestionFixture {};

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
