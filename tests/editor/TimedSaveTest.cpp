// The timed save on a fake clock: the period of each choice, Never, a change of the choice
// without a restart, which documents it saves, and a failure told once.
#include "ModEditorFixture.h"

#include "fakes/FakeClock.h"

namespace {

constexpr std::int64_t kMinute = 60000;

class TimedSaveTest : public ModEditorFixture {
protected:
    // The housekeeping tick, every 100 ms, until ms more have passed.
    void advance(std::int64_t ms)
    {
        for (const std::int64_t end = clock.nowMs() + ms; clock.nowMs() < end;) {
            clock.advance(100);
            editor.pEditor_TimedSaveTick(clock.nowMs());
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
    EXPECT_TRUE(text.startsWith("Timed Save: The timed save could not save these files:\r\na.py: "))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\r\nb.py: ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\r\nThe edits stay unsaved until a save works; Save As can put "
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

} // namespace
