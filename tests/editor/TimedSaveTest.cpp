// The timed save on a fake clock: the period of each choice, Never, a change of the choice
// without a restart, which documents it saves, and a failure told once.
#include "ModEditorFixture.h"

#include "fakes/FakeClock.h"

namespace {

constexpr std::int64_t kMinute = 60000;

class TimedSaveTest : public ModEditorFixture {
protected:
    // The housekeeping tick, every 100 ms, until ms more have passed, with what the message box
    // holds back.
    void advance(std::int64_t ms)
    {
        for (const std::int64_t end = clock.nowMs() + ms; clock.nowMs() < end;) {
            clock.advance(100);
            editor.pEditor_TimedSaveTick(clock.nowMs(), hold);
        }
    }
    // Opens a file holding "x = 1" and types text at its end, where the caret stands.
    QString openEdited(const QString& path, const std::string& text)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x = 1\r\n");
        file.close();
        editor.pEditor_FileOpen(path, true);
        type(text);
        return path;
    }
    // The save mark last given to the tab of slot: true for "unsaved".
    bool saveMark(int slot) const
    {
        bool mark = false;
        for (const FakeEditorHost::TabCall& call : host.tabsOf(int(TabTask::SaveMark)))
            if (call.slot == slot)
                mark = call.text == "y";
        return mark;
    }

    FakeClock clock;
    TimedSaveHold hold;
};

TEST_F(TimedSaveTest, EachChoiceSavesOncePerItsPeriod)
{
    struct Case {
        int choice;
        std::int64_t period;
    };
    for (const Case& c : {Case{1, 5 * kMinute}, Case{2, 10 * kMinute}, Case{3, 15 * kMinute}}) {
        SCOPED_TRACE(c.choice);
        settings.AutoSave.TimedSave = c.choice;
        advance(100); // the tick that sees the choice starts its period
        const QString path = openEdited(dir.filePath(QString("p%1.py").arg(c.choice)), "y");
        advance(c.period - 100);
        EXPECT_EQ(readFile(path), "x = 1\r\n") << "not before the period has passed";
        advance(100);
        EXPECT_EQ(readFile(path), "x = 1\r\ny");
        EXPECT_FALSE(saveMark(editor.activeSlot()));
        type("z");
        advance(c.period - 100);
        EXPECT_EQ(readFile(path), "x = 1\r\ny");
        advance(100);
        EXPECT_EQ(readFile(path), "x = 1\r\nyz") << "and again one period later";
    }
    EXPECT_TRUE(host.alerts.isEmpty());
}

// The choice is read at every tick: a new one counts from the moment it was made.
TEST_F(TimedSaveTest, NeverSavesNothingAndAChangedChoiceTakesEffectAtOnce)
{
    const QString path = openEdited(dir.filePath("a.py"), "y");
    advance(120 * kMinute);
    EXPECT_EQ(readFile(path), "x = 1\r\n") << "Never";

    settings.AutoSave.TimedSave = 3;
    advance(4 * kMinute);
    settings.AutoSave.TimedSave = 1; // seen by the next tick, 100 ms later
    advance(5 * kMinute);
    EXPECT_EQ(readFile(path), "x = 1\r\n");
    advance(100);
    EXPECT_EQ(readFile(path), "x = 1\r\ny") << "five minutes after 15 became 5";

    settings.AutoSave.TimedSave = 0;
    type("z");
    advance(60 * kMinute);
    EXPECT_EQ(readFile(path), "x = 1\r\ny") << "Never again";
    EXPECT_GT(editor.pEditor_GetEditCnt(), 0);
}

// Every document with a file and unsaved edits is saved, the active one or not; untitled
// documents and samples are left alone without a dialog, and an unedited file is not rewritten.
TEST_F(TimedSaveTest, OnlyDocumentsWithAFileAndUnsavedEditsAreSaved)
{
    host.projectsFolder = dir.path();
    settings.AutoSave.TimedSave = 1;
    type("untitled");
    const QString edited = openEdited(dir.filePath("edited.py"), "y");
    const int editedSlot = editor.activeSlot();
    const QString untouched = openEdited(dir.filePath("untouched.py"), "");
    QFile outside(untouched);
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("changed by another program\n");
    outside.close();
    editor.pEditor_OpenSample("print(1)\r", "Sample1.py");
    type("s");

    advance(5 * kMinute + 100);
    EXPECT_EQ(readFile(edited), "x = 1\r\ny");
    EXPECT_FALSE(saveMark(editedSlot));
    EXPECT_EQ(readFile(untouched), "changed by another program\n");
    EXPECT_EQ(host.saveDialogs, 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("Sample1.py")));
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 2) << "the untitled document and the sample";
    EXPECT_EQ(editor.pEditor_GetFileName(), "Sample1.py") << "the active document stays";
    EXPECT_TRUE(host.alerts.isEmpty());
}

// Saves that fail are told in one message, once: the periods after it try again silently until
// a save of that document works; a later failure is told again.
TEST_F(TimedSaveTest, AFailureIsToldOnceUntilASaveWorks)
{
    settings.AutoSave.TimedSave = 1;
    const QString folder = dir.filePath("lesson");
    const QString a = openEdited(folder + "/a.py", "y");
    const int slotA = editor.activeSlot();
    openEdited(folder + "/b.py", "y");
    ASSERT_TRUE(QDir(folder).removeRecursively());

    advance(5 * kMinute + 100);
    ASSERT_EQ(host.alerts.size(), 1);
    const QString text = host.alerts[0];
    EXPECT_TRUE(text.startsWith("Timed Save: The timed save could not save 2 files:\r\na.py: "))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\r\nb.py: ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\r\nEdits stay unsaved until a save works;\r\nSave As can put "
                              "them in another folder."))
        << text.toStdString();
    EXPECT_TRUE(saveMark(slotA));
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 2);

    advance(30 * kMinute);
    EXPECT_EQ(host.alerts.size(), 1) << "not again at every period";

    ASSERT_TRUE(QDir().mkpath(folder));
    advance(5 * kMinute);
    EXPECT_EQ(readFile(a), "x = 1\r\ny");
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 0);
    EXPECT_EQ(host.alerts.size(), 1);

    ASSERT_TRUE(QDir(folder).removeRecursively());
    editor.pEditor_FileTabClick(slotA);
    type("z");
    advance(5 * kMinute);
    ASSERT_EQ(host.alerts.size(), 2) << "a new failure after a save that worked";
    EXPECT_TRUE(host.alerts[1].startsWith("Timed Save: The timed save could not save a.py:\r\n"))
        << host.alerts[1].toStdString();
}

// While "Save Document?" stands open about one document, the timed save leaves that document's
// file as it is, also when another tab is the active one; the others go on being saved. Once the
// question is gone (Cancel), the document is saved at the next period, not at once.
TEST_F(TimedSaveTest, TheDocumentOfAnOpenQuestionWaitsAndTheOthersAreSaved)
{
    settings.AutoSave.TimedSave = 1;
    advance(100);
    const QString asked = openEdited(dir.filePath("asked.py"), "y");
    const int askedSlot = editor.activeSlot();
    const QString other = openEdited(dir.filePath("other.py"), "y");
    hold = {askedSlot, true};

    advance(5 * kMinute);
    EXPECT_EQ(readFile(other), "x = 1\r\ny");
    EXPECT_EQ(readFile(asked), "x = 1\r\n");
    type("z");
    advance(10 * kMinute);
    EXPECT_EQ(readFile(other), "x = 1\r\nyz") << "the others go on being saved";
    EXPECT_EQ(readFile(asked), "x = 1\r\n");
    EXPECT_TRUE(saveMark(askedSlot));

    hold = {};
    advance(5 * kMinute - 100);
    EXPECT_EQ(readFile(asked), "x = 1\r\n") << "not before the next period";
    advance(100);
    EXPECT_EQ(readFile(asked), "x = 1\r\ny");
    EXPECT_FALSE(saveMark(askedSlot));
    EXPECT_TRUE(host.alerts.isEmpty());
}

// A failure notice waits while the message box shows something, and failures that come
// meanwhile join it: once the box is free, one notice names every file. Beyond three files the
// notice names two and counts the others, so that it stays within the box's six lines.
TEST_F(TimedSaveTest, FailuresWaitForTheBoxAndMakeOneNotice)
{
    struct Case {
        int files;
        QStringList lines; // the lines between the first and the last
    };
    const QString reason = QStringLiteral("No such file or directory");
    const Case cases[] = {
        {2, {"f0.py: " + reason, "f1.py: " + reason}},
        {3, {"f0.py: " + reason, "f1.py: " + reason, "f2.py: " + reason}},
        {5, {"f0.py: " + reason, "f1.py: " + reason, "and 3 more."}},
    };
    settings.AutoSave.TimedSave = 1;
    advance(100); // the tick that sees the choice starts its period
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files);
        host.alerts.clear();
        hold = {-1, true};
        // Each file in a folder of its own, the first one failing a period before the others.
        for (int i = 0; i < c.files; ++i) {
            const QString folder = dir.filePath(QString("c%1_%2").arg(c.files).arg(i));
            openEdited(folder + QString("/f%1.py").arg(i), "y");
            ASSERT_TRUE(QDir(folder).removeRecursively());
            if (i == 0)
                advance(5 * kMinute);
        }
        advance(5 * kMinute);
        EXPECT_TRUE(host.alerts.isEmpty()) << "the box shows a message";
        hold = {};
        advance(100);
        ASSERT_EQ(host.alerts.size(), 1);
        const QStringList lines = host.alerts[0].split("\r\n");
        EXPECT_EQ(lines.first(),
                  QString("Timed Save: The timed save could not save %1 files:").arg(c.files));
        EXPECT_EQ(lines.mid(1, lines.size() - 3), c.lines);
        EXPECT_EQ(lines.mid(lines.size() - 2),
                  QStringList({"Edits stay unsaved until a save works;",
                               "Save As can put them in another folder."}));
        for (int slot = 0; slot < modEditor::kSlotMax; ++slot) {
            if (editor.document(slot) && editor.document(slot)->pGetEditCnt() > 0) {
                editor.pEditor_FileTabClick(slot);
                editor.pEditor_DocClose();
            }
        }
    }
}

// A failure that waited for the box and was mended meanwhile is no longer news: a save of that
// document that worked, or the document closed. Only the failures that still stand are told.
TEST_F(TimedSaveTest, AWaitingFailureMendedMeanwhileIsNotTold)
{
    settings.AutoSave.TimedSave = 1;
    QList<int> docSlots;
    for (const char* name : {"saved", "closed", "stands"}) {
        const QString folder = dir.filePath(name);
        openEdited(folder + "/" + name + ".py", "y");
        docSlots << editor.activeSlot();
        ASSERT_TRUE(QDir(folder).removeRecursively());
    }
    hold = {-1, true};
    advance(5 * kMinute + 100);
    ASSERT_TRUE(host.alerts.isEmpty());

    ASSERT_TRUE(QDir().mkpath(dir.filePath("saved")));
    editor.pEditor_FileTabClick(docSlots[0]);
    ctrlKey('S');
    ASSERT_EQ(readFile(dir.filePath("saved/saved.py")), "x = 1\r\ny");
    editor.pEditor_FileTabClick(docSlots[1]);
    editor.pEditor_DocClose();
    hold = {};
    advance(100);
    ASSERT_EQ(host.alerts.size(), 1);
    EXPECT_TRUE(host.alerts[0].startsWith("Timed Save: The timed save could not save stands.py:"
                                          "\r\nNo such file or directory\r\n"))
        << host.alerts[0].toStdString();
    advance(100);
    EXPECT_EQ(host.alerts.size(), 1) << "told once";
}

// Two tabs hold one file. Once the other tab's save has written over it, the timed save leaves
// this tab's edits to the student's own save: putting them back by itself would replace the
// program just saved, or run, or uploaded to the board, every period.
TEST_F(TimedSaveTest, AFileAnotherSaveWroteOverIsLeftToTheStudentsSave)
{
    settings.AutoSave.TimedSave = 1;
    advance(100);
    const QString shared = openEdited(dir.filePath("code.py"), "a");
    const int first = editor.activeSlot();
    editor.pEditor_FileNew();
    type("b");
    const int second = editor.activeSlot();
    editor.document(second)->pTakeFilePath(shared);
    type("c");
    ctrlKey('S');
    ASSERT_EQ(readFile(shared), "bc");
    ASSERT_TRUE(saveMark(first));

    advance(15 * kMinute);
    EXPECT_EQ(readFile(shared), "bc");
    EXPECT_TRUE(saveMark(first));
    editor.pEditor_FileTabClick(first);
    type("d");
    advance(5 * kMinute);
    EXPECT_EQ(readFile(shared), "bc") << "new edits do not take the file back either";

    ctrlKey('S');
    EXPECT_EQ(readFile(shared), "x = 1\r\nad");
    EXPECT_TRUE(saveMark(second));
    editor.pEditor_FileTabClick(second);
    type("e");
    advance(5 * kMinute);
    EXPECT_EQ(readFile(shared), "x = 1\r\nad");
    editor.pEditor_FileTabClick(first);
    type("f");
    advance(5 * kMinute);
    EXPECT_EQ(readFile(shared), "x = 1\r\nadf") << "the tab saved last is saved by itself";
}

} // namespace
