// The timed save beside the main window's message box: while "Alert: Save Document?" stands open
// the document asked about keeps its file as it is, whatever the student clicks meanwhile, and a
// failure notice never takes the place of a question: it waits, and once the box is free one
// notice tells every failure, whole within the box.
#include "shell/mainwindow/ui/SaveQuestionFixture.h"

#include "controls/ui/ButtonRowClicks.h"
#include "controls/ui/ctlButtonGroup.h"

#include <QDir>

namespace {

constexpr std::int64_t kPeriodMs = 5 * 60000;

struct TimedSaveQuestionTest : SaveQuestionFixture {
    TimedSaveQuestionTest()
    {
        // The start-up steps read the settings file again: the choice is made after them, as in
        // the preferences, and the tick after it starts the period.
        tick(200);
        settings.appSettings().AutoSave.TimedSave = 1;
        tick(100);
    }

    // The housekeeping ticks of ms more on the clock.
    void tick(std::int64_t ms)
    {
        clock.advance(ms);
        main->tmrEval_Timer();
    }
    // A file in a folder of its own, opened and edited; the folder is then removed, so that its
    // saves fail.
    QString openFailing(const QString& folder, const QString& name)
    {
        EXPECT_TRUE(QDir(home.path()).mkdir(folder));
        const QString path = writeFile(folder + "/" + name, "x = 1\r\n");
        editor.pEditor_FileOpen(path, true);
        typeMark('F');
        EXPECT_TRUE(QDir(home.filePath(folder)).removeRecursively());
        return path;
    }
    QString caption() const { return box() && box()->isVisible() ? box()->caption() : QString(); }
};

struct QuestionCase {
    const char* name;
    int button;
    bool helloOpen;
    const char* helloAfterAnswer;  // hello.py's file once the answer is given
    const char* helloAfterPeriod;  // and a period later
};

void PrintTo(const QuestionCase& c, std::ostream* out) { *out << c.name; }

struct TimedSaveAnswers : TimedSaveQuestionTest, ::testing::WithParamInterface<QuestionCase> {};

// Close on hello.py asks; the student goes on typing in enter.py, whose edits the timed save
// saves, while hello.py's file stays as it was and the box still asks about the same edits.
TEST_P(TimedSaveAnswers, TheDocumentAskedAboutKeepsItsFileUntilTheAnswer)
{
    const QuestionCase& c = GetParam();
    const QByteArray helloBefore = "print('hello')\r\n";
    typeMark('B'); // into enter.py
    clickTab(0);
    typeMark('A'); // into hello.py
    main->pPromptToSave(int(SaveTask::CloseDocument));
    ASSERT_EQ(caption(), "Alert: Save Document?");
    const QString asked = box()->notesText();
    clickTab(1);
    typeMark('C');

    tick(kPeriodMs);
    EXPECT_EQ(readFile(enter), "name = input()\r\n#B#C");
    EXPECT_EQ(readFile(hello), helloBefore);
    EXPECT_EQ(caption(), "Alert: Save Document?");
    EXPECT_EQ(box()->notesText(), asked);
    tick(kPeriodMs);
    EXPECT_EQ(readFile(hello), helloBefore);

    clickButton(box()->buttons(), c.button);
    EXPECT_EQ(readFile(hello), c.helloAfterAnswer);
    EXPECT_EQ(documentOf(hello) != nullptr, c.helloOpen);
    tick(kPeriodMs);
    EXPECT_EQ(readFile(hello), c.helloAfterPeriod);
    EXPECT_EQ(caption(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TimedSaveAnswers,
    ::testing::Values(
        QuestionCase{"save", 0, true, "print('hello')\r\n#A", "print('hello')\r\n#A"},
        QuestionCase{"dont_save", 1, false, "print('hello')\r\n", "print('hello')\r\n"},
        QuestionCase{"cancel", 2, true, "print('hello')\r\n", "print('hello')\r\n#A"}),
    [](const auto& info) { return std::string(info.param.name); });

struct WaitCase {
    const char* name;
    std::function<void(TimedSaveQuestionTest&)> ask;
    const char* caption;
    const char* helloDuringQuestion; // hello.py's file while the question is open
    std::function<void(TimedSaveQuestionTest&)> putAway;
};

void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

struct NoticeWaits : TimedSaveQuestionTest, ::testing::WithParamInterface<WaitCase> {};

// A save that fails while a question is open is told once the question is answered or closed,
// never in its place. The quit question is about no document: the saves go on during it.
TEST_P(NoticeWaits, AFailureNoticeWaitsUntilTheQuestionIsGone)
{
    const WaitCase& c = GetParam();
    openFailing("lesson", "t.py");
    clickTab(0);
    typeMark('A');
    clickTab(1);
    typeMark('B');
    c.ask(*this);
    ASSERT_EQ(caption(), c.caption);

    tick(kPeriodMs);
    EXPECT_EQ(caption(), c.caption) << box()->notesText().toStdString();
    EXPECT_EQ(readFile(enter), "name = input()\r\n#B");
    EXPECT_EQ(readFile(hello), c.helloDuringQuestion);
    tick(kPeriodMs);
    EXPECT_EQ(caption(), c.caption);

    c.putAway(*this);
    EXPECT_EQ(caption(), "");
    tick(100);
    EXPECT_EQ(caption(), "Timed Save");
    EXPECT_TRUE(box()->notesText().startsWith("The timed save could not save t.py:\r\n"))
        << box()->notesText().toStdString();
    clickButton(box()->buttons(), 0);
    tick(kPeriodMs);
    EXPECT_EQ(caption(), "") << "told once";
}

void askAboutHello(TimedSaveQuestionTest& t)
{
    t.clickTab(0);
    t.main->pPromptToSave(int(SaveTask::CloseDocument));
    t.clickTab(1);
}

INSTANTIATE_TEST_SUITE_P(
    Questions, NoticeWaits,
    ::testing::Values(
        WaitCase{"save_question_cancelled", askAboutHello, "Alert: Save Document?",
                 "print('hello')\r\n",
                 [](TimedSaveQuestionTest& t) { clickButton(t.box()->buttons(), 2); }},
        WaitCase{"save_question_closed", askAboutHello, "Alert: Save Document?",
                 "print('hello')\r\n", [](TimedSaveQuestionTest& t) { t.box()->close(); }},
        WaitCase{"quit_question",
                 [](TimedSaveQuestionTest& t) { t.main->pPromptToSave(int(SaveTask::Quit)); },
                 "Alert: Unsaved Documents", "print('hello')\r\n#A",
                 [](TimedSaveQuestionTest& t) { clickButton(t.box()->buttons(), 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Failures that waited make one notice, whole within the box: names as long as a student gives
// them are shortened, and beyond three files the rest are counted.
TEST_F(TimedSaveQuestionTest, WaitingFailuresMakeOneNoticeThatFitsTheBox)
{
    const QString longName =
        "my_very_long_program_name_for_the_science_fair_about_rockets_and_planets.py";
    for (const int files : {1, 2, 3, 5}) {
        SCOPED_TRACE(files);
        for (int i = 0; i < files; ++i)
            openFailing(QString("f%1_%2").arg(files).arg(i), QString::number(i) + longName);
        main->pPromptToSave(int(SaveTask::Quit));
        tick(kPeriodMs);
        ASSERT_EQ(caption(), "Alert: Unsaved Documents");
        clickButton(box()->buttons(), 0);
        tick(100);
        ASSERT_EQ(caption(), "Timed Save");
        expectWholeTextShown();
        // Each name listed keeps its start and its end.
        const QStringList lines = box()->notesText().split("\r\n");
        const QString text = box()->notesText();
        if (files == 1) {
            EXPECT_TRUE(lines[0].startsWith("The timed save could not save 0my_"))
                << text.toStdString();
            EXPECT_TRUE(lines[0].endsWith(".py:")) << text.toStdString();
        } else {
            for (int i = 0; i < std::min(files, 3) - (files > 3); ++i) {
                EXPECT_TRUE(lines[1 + i].startsWith(QString::number(i) + "my_"))
                    << text.toStdString();
                EXPECT_TRUE(lines[1 + i].endsWith(".py: No such file or directory"))
                    << text.toStdString();
            }
        }
        EXPECT_EQ(text.contains("\r\nand 3 more.\r\n"), files == 5) << text.toStdString();
        clickButton(box()->buttons(), 0);
        while (editor.docCount() > 2) {
            clickTab(editor.docCount() - 1);
            editor.pEditor_DocClose();
        }
    }
}

} // namespace
