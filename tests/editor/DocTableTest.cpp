// The document table: Untitled names, slots and limits, open and save round trips, failures
// and the tab's save mark.
#include "ModEditorFixture.h"
#include "fakes/FileSizeLimit.h"
#include "fakes/RecordingEditorServices.h"
#include "fakes/SmallTmpfs.h"
#include "fakes/Unprivileged.h"
#include "platform/FileGate.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Tab = FakeEditorHost::TabCall;

// Uses ModEditorFixture's editor, recording host, settings and temporary folder as they are.
class DocTableTest : public ModEditorFixture {};

TEST_F(DocTableTest, StartGivesOneUntitledDocumentInSlotZero)
{
    EXPECT_EQ(editor.docCount(), 1);
    EXPECT_EQ(host.tabsOf(1), QList<Tab>({{1, 0, "Untitled1.py"}}));
    EXPECT_EQ(host.caption, "Untitled1.py");
}

// Untitled numbers 1 to 3 are handed out in turn. Closing Untitled2 frees its number, so the next
// new document takes 2 again rather than 4.
TEST_F(DocTableTest, UntitledNumbersAreGivenLowestFirstAndFreedOnClose)
{
    editor.pEditor_FileNew();
    editor.pEditor_FileNew();
    EXPECT_EQ(editor.pEditor_GetFileName(), "Untitled3.py");
    editor.pEditor_FileTabClick(1);
    EXPECT_EQ(editor.pEditor_GetFileName(), "Untitled2.py");
    editor.pEditor_DocClose();
    editor.pEditor_FileNew();
    EXPECT_EQ(editor.pEditor_GetFileName(), "Untitled2.py");
    EXPECT_EQ(editor.docCount(), 3);
}

// Closing slot 0 leaves Untitled2 as the only document. Closing that one, even with typed text,
// does not drop the count to zero: the document is emptied and renamed Untitled1.
TEST_F(DocTableTest, ClosingTheOnlyDocumentEmptiesItAsUntitledOne)
{
    editor.pEditor_FileNew(); // Untitled2 in slot 1
    editor.pEditor_FileTabClick(0);
    editor.pEditor_DocClose();
    type("abc");
    editor.pEditor_DocClose();
    EXPECT_EQ(editor.docCount(), 1);
    EXPECT_EQ(editor.pEditor_GetFileName(), "Untitled1.py");
    EXPECT_EQ(activeText(), "");
    EXPECT_EQ(host.tabs.back(), (Tab{3, 1, "Untitled1.py"}));
}

// With slots 0, 1 and 2 open, closing the active slot 1 moves to slot 2, the highest one left, not
// to slot 0.
TEST_F(DocTableTest, ClosingTheActiveDocumentRaisesTheHighestOpenSlot)
{
    editor.pEditor_FileNew();
    editor.pEditor_FileNew();
    editor.pEditor_FileTabClick(1);
    host.tabs.clear();
    editor.pEditor_DocClose();
    EXPECT_EQ(editor.activeSlot(), 2);
    EXPECT_EQ(host.tabs, QList<Tab>({{2, 1, ""}, {4, 2, ""}}));
}

TEST_F(DocTableTest, TheLimitRefusesNewDocumentsAndSaysSo)
{
    struct Case {
        int docNumMax;
        int expectedMax;
    };
    // More than the tab strip's ten places would leave documents without a tab to reach them.
    type("x"); // an empty first document would be reused rather than refused
    // The limit is held between 3 and 10, so 15 acts as 10 and 1 as 3. At the limit, both a new
    // document and an opened sample are refused. Each refusal adds one standard message, and the
    // active slot does not change.
    for (const Case c : {Case{3, 3}, Case{10, 10}, Case{15, 10}, Case{1, 3}}) {
        SCOPED_TRACE(c.docNumMax);
        settings.General.DocNumMax = c.docNumMax;
        host.standardMessages.clear();
        while (editor.docCount() < c.expectedMax)
            editor.pEditor_FileNew();
        const int active = editor.activeSlot();
        editor.pEditor_FileNew();
        editor.pEditor_OpenSample("x = 1\r", "Sample.py");
        EXPECT_EQ(editor.docCount(), c.expectedMax);
        EXPECT_EQ(editor.activeSlot(), active);
        EXPECT_EQ(host.standardMessages, QList<int>({1, 1}));
        while (editor.docCount() > 1)
            editor.pEditor_DocClose();
    }
}

TEST_F(DocTableTest, OpeningIntoTheEmptyStartDocumentReusesSlotZero)
{
    // The untouched start document is reused for the file, so the count stays 1. The CR LF pairs
    // are stored as single CRs. The folder is remembered with a trailing slash.
    const QString path = writeFile("a.py", "x = 1\r\ny = 2\r\n");
    editor.pEditor_FileOpen(path, true);
    EXPECT_EQ(editor.docCount(), 1);
    EXPECT_EQ(host.tabsOf(3).back(), (Tab{3, 0, "a.py"}));
    EXPECT_EQ(activeText(), "x = 1\ry = 2\r");
    EXPECT_EQ(editor.pEditor_GetFilePathWName(), path);
    EXPECT_EQ(host.recentAdded, QStringList({path}));
    EXPECT_EQ(editor.fileFolder(), dir.path() + "/");
}

TEST_F(DocTableTest, LineEndsAreReadAsCrAndWrittenAsCrLf)
{
    // LF, CR and CR LF endings are all read as CR. On save each CR is written as CR LF, while the
    // unended last line "d" gets the typed "e" with no ending added.
    const QString path = writeFile("b.py", "a\nb\rc\r\nd");
    editor.pEditor_FileOpen(path, true);
    EXPECT_EQ(activeText(), "a\rb\rc\rd");
    EXPECT_TRUE(host.alerts.isEmpty());
    type("e");
    editor.pEditor_FileSave(false);
    EXPECT_EQ(readFile(path), QByteArray("a\r\nb\r\nc\r\nde"));
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 0);
}

TEST_F(DocTableTest, TheTabSaveMarkFollowsEditsAndSaves)
{
    // The edit sends the tab its save mark "y", and the save clears it with "". These are the only
    // two calls of that kind for slot 0.
    const QString path = writeFile("c.py", "x\r\n");
    editor.pEditor_FileOpen(path, true);
    host.tabs.clear();
    type("y");
    editor.pEditor_FileSave(false);
    EXPECT_EQ(host.tabsOf(7), QList<Tab>({{7, 0, "y"}, {7, 0, ""}}));
}

TEST_F(DocTableTest, ASaveMarkIsNeverSentForATabNotAddedYet)
{
    // The tab strip counts tabs by position: with slot 1 closed, a mark sent for the new slot 1
    // before its tab exists would clear the mark of the document in slot 2.
    editor.pEditor_FileNew();
    editor.pEditor_FileNew();
    type("z");
    editor.pEditor_FileTabClick(1);
    editor.pEditor_DocClose();
    host.tabs.clear();
    editor.pEditor_FileNew();
    ASSERT_EQ(editor.activeSlot(), 1);
    EXPECT_EQ(host.tabs.first(), (Tab{1, 1, "Untitled2.py"}));
    EXPECT_EQ(host.tabsOf(7), QList<Tab>({{7, 1, ""}}));
}

TEST_F(DocTableTest, SaveAsWritesTheChosenFileAndRenamesTheTab)
{
    // Ctrl+S on a document with no file opens Save As with the document filters and the untitled
    // name proposed. Typed text with no line end is written as is. The caption ends with the new
    // path and stays within 50 characters.
    type("print");
    host.saveAnswer = dir.filePath("new.py");
    ctrlKey('S');
    EXPECT_EQ(host.dialogTitle, "Save File As");
    EXPECT_EQ(host.proposed, "Untitled1.py");
    EXPECT_EQ(host.dialogFilters, documentDialogFilters());
    EXPECT_EQ(readFile(dir.filePath("new.py")), QByteArray("print"));
    EXPECT_EQ(host.tabs.back(), (Tab{3, 0, "new.py"}));
    EXPECT_TRUE(host.caption.endsWith("/new.py"));
    EXPECT_LE(host.caption.size(), 50);
    // The flagged Ctrl+S opens the dialog a second time even though the document now has a file.
    ctrlKey('S', true);
    EXPECT_EQ(host.saveDialogs, 2);
}

TEST_F(DocTableTest, ACancelledSaveAsChangesNothing)
{
    type("x");
    // An empty answer stands for a cancelled dialog. The document keeps its name and stays
    // modified.
    host.saveAnswer.reset();
    editor.pEditor_FileSave(true);
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 1);
    EXPECT_EQ(editor.pEditor_GetFileName(), "Untitled1.py");
}

TEST_F(DocTableTest, OneFileIsNeverOpenTwice)
{
    const QString path = writeFile("d.py", "x\r\n");
    ASSERT_TRUE(QFile::link(path, dir.filePath("link.py")));
    // The same file is reached by its plain path, with "/./", through its parent folder, and
    // through a symbolic link. Each reopening only shows an empty balloon and leaves exactly one
    // document holding the file.
    for (const QString& other :
         {path, dir.path() + "/./d.py", dir.path() + "/../" + QDir(dir.path()).dirName() + "/d.py",
          dir.filePath("link.py")}) {
        SCOPED_TRACE(other.toStdString());
        editor.pEditor_FileOpen(path, true);
        host.balloons.clear();
        editor.pEditor_FileOpen(other, true);
        EXPECT_EQ(host.balloons, QStringList({""}));
        EXPECT_EQ(editor.pEditor_GetOpenCntOfPath(path), 1);
    }
}

// A file's documents are found by any name of that very file: a link, a hard link, a path with
// "." in it. A hard link whose file was replaced (a new file renamed over the old name) now names
// another file.
TEST_F(DocTableTest, TheDocumentsOfAFileAreFoundByAnyNameOfThatFile)
{
    // Opens run.py into slot 0 and other.py into slot 1. It then gives run.py a symbolic link and
    // a hard link through the POSIX link call.
    const QString path = writeFile("run.py", "x\r\n");
    const QString other = writeFile("other.py", "y\r\n");
    editor.pEditor_FileOpen(path, true);
    editor.pEditor_FileOpen(other, true);
    const QString hard = dir.filePath("hard.py");
    ASSERT_TRUE(QFile::link(path, dir.filePath("soft.py")));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(hard).constData()), 0);
    struct Case {
        QString name;
        std::vector<int> found;
    };
    // A missing file matches nothing. A bare relative "run.py" matches nothing either, since it is
    // not taken against the fixture's folder.
    const Case cases[] = {{path, {0}},
                          {dir.path() + "/./run.py", {0}},
                          {dir.filePath("soft.py"), {0}},
                          {hard, {0}},
                          {other, {1}},
                          {dir.filePath("missing.py"), {}},
                          {"run.py", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(editor.documentsOfFile(c.name), c.found);
    }
    // writeReplacing puts a new file under run.py's name. hard.py keeps the old file, so it no
    // longer finds slot 0, while the path itself still does.
    ASSERT_TRUE(FileGate::writeReplacing(path, "print(2)\r\n").ok());
    EXPECT_EQ(editor.documentsOfFile(hard), std::vector<int>{});
    EXPECT_EQ(editor.documentsOfFile(path), std::vector<int>{0});
}

// The tab of a file that someone else wrote over keeps its text and turns unsaved: closing it
// asks (it counts an edit), and Save writes the kept text back.
TEST_F(DocTableTest, ADocumentMarkedUnsavedKeepsItsTextAndSaveWritesItBack)
{
    // The typed text is saved, so nothing is modified. A new document is then opened so that slot
    // 0 is not the active one when its file is replaced.
    const QString path = writeFile("run.py", "print(x)\r\n");
    editor.pEditor_FileOpen(path, true);
    type("fix");
    ctrlKey('S');
    ASSERT_EQ(editor.pEditor_GetModifiedDocCnt(), 0);
    editor.pEditor_FileNew();
    ASSERT_TRUE(FileGate::writeReplacing(path, "print('other')\r\n").ok());
    host.tabs.clear();
    // Marking the document unsaved sends its tab the "y" mark and counts it as modified. The text
    // in the buffer is left as it was.
    editor.document(0)->markUnsaved();
    EXPECT_EQ(host.tabsOf(7), QList<Tab>({{7, 0, "y"}}));
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 1);
    editor.pEditor_FileTabClick(0);
    EXPECT_GT(editor.pEditor_GetEditCnt(), 0) << "closing asks first";
    EXPECT_EQ(activeText(), "print(x)\rfix");
    // Saving writes the kept text over the other program's content and clears the mark again.
    ctrlKey('S');
    EXPECT_EQ(readFile(path), QByteArray("print(x)\r\nfix"));
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 0);
    EXPECT_EQ(host.tabsOf(7).back(), (Tab{7, 0, ""}));
}

// The writes of a document to its file, each as the student or the program makes it.
enum class Write { Save, SaveAs, SaveInPlace, TimedSave };

struct WriteCase {
    const char* name;
    Write write;
    bool folderGone; // the file's folder was removed first, so the write fails
    bool written;    // the file holds the writer's text afterwards
};

// GoogleTest calls this to print a parameter, so failure messages show the case's name instead of
// its raw bytes.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class EveryWriteTest : public DocTableTest, public ::testing::WithParamInterface<WriteCase> {};

// Two tabs hold one file, as two uploads of the board's code.py leave them, and the first one
// writes it: every write of the program ends in the one step that turns the file's other
// documents unsaved, with their text kept. A write that fails marks nothing, and Save As still
// refuses a file that another tab holds.
TEST_P(EveryWriteTest, TheOtherDocumentsOfTheWrittenFileTurnUnsaved)
{
    // Both documents now point at board/code.py: the second takes the path directly without
    // loading it. The first then gets the typed "first" after the file's original line.
    const WriteCase& c = GetParam();
    ASSERT_TRUE(QDir(dir.path()).mkdir("board"));
    const QString shared = writeFile("board/code.py", "old = 0\r\n");
    editor.pEditor_FileOpen(shared, true);
    const int first = editor.activeSlot();
    editor.pEditor_FileNew();
    type("second");
    const int second = editor.activeSlot();
    editor.document(second)->pTakeFilePath(shared);
    editor.pEditor_FileTabClick(first);
    type("first");
    ASSERT_EQ(editor.pEditor_GetModifiedDocCnt(), 1);
    // Removing the folder with the file in it makes every write below fail.
    if (c.folderGone) {
        ASSERT_TRUE(QDir(dir.filePath("board")).removeRecursively());
    }
    host.tabs.clear();

    switch (c.write) {
    case Write::Save: ctrlKey('S'); break;
    case Write::SaveAs:
        host.saveAnswer = shared;
        editor.pEditor_FileSave(true);
        break;
    case Write::SaveInPlace: editor.saveInPlace(first); break;
    // TimedSave is set to 1 for this case. The second tick comes 5 × 60000 ms after the first,
    // which gives the timed save its chance to write.
    case Write::TimedSave:
        settings.AutoSave.TimedSave = 1;
        editor.pEditor_TimedSaveTick(0, {});
        editor.pEditor_TimedSaveTick(5 * 60000, {});
        break;
    }

    // The fixture's readFile returns "<missing>" for an absent file. A refused Save As leaves the
    // original content, and a successful write leaves the first document's text.
    EXPECT_EQ(readFile(shared), c.written          ? QByteArray("old = 0\r\nfirst")
                                : c.folderGone     ? QByteArray("<missing>")
                                                   : QByteArray("old = 0\r\n"));
    EXPECT_EQ(editor.document(second)->text(), "second");
    // Only a write that reached the file turns the second document unsaved and sends it the "y"
    // mark. Either way exactly one document is modified: the first if its write failed, otherwise
    // the second.
    EXPECT_EQ(editor.document(second)->pGetEditCnt() > 0, c.written) << "closing it asks";
    EXPECT_EQ(host.tabsOf(7).contains(Tab{7, second, "y"}), c.written);
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 1) << "one of the two is unsaved";
    EXPECT_EQ(editor.activeSlot(), first);
}

// Each case is named by its name field through the lambda, which gives the readable test names in
// the output.
INSTANTIATE_TEST_SUITE_P(
    Writes, EveryWriteTest,
    ::testing::Values(WriteCase{"Save", Write::Save, false, true},
                      WriteCase{"SaveFails", Write::Save, true, false},
                      WriteCase{"SaveAsOntoTheFileIsRefused", Write::SaveAs, false, false},
                      WriteCase{"SaveInPlace", Write::SaveInPlace, false, true},
                      WriteCase{"SaveInPlaceFails", Write::SaveInPlace, true, false},
                      WriteCase{"TimedSave", Write::TimedSave, false, true},
                      WriteCase{"TimedSaveFails", Write::TimedSave, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The Run's save in place: only a document with a file of its own is written, with no dialog and
// no message box; a failure comes back as the reason and leaves the document unsaved.
TEST_F(DocTableTest, ASaveInPlaceWritesOnlyADocumentsOwnFileAndReturnsTheReason)
{
    // An untitled document and an opened sample have no file of their own. saveInPlace returns a
    // non-empty reason for each, and no Sample1.py is created.
    type("untitled");
    EXPECT_EQ(editor.ownFilePath(0), "");
    EXPECT_FALSE(editor.saveInPlace(0).isEmpty());
    editor.pEditor_OpenSample("print(1)\r", "Sample1.py");
    EXPECT_EQ(editor.ownFilePath(1), "");
    EXPECT_FALSE(editor.saveInPlace(1).isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("Sample1.py")));

    QDir(dir.path()).mkdir("gone");
    const QString path = writeFile("gone/g.py", "a\r\n");
    editor.pEditor_FileOpen(path, true);
    type("b");
    EXPECT_EQ(editor.ownFilePath(2), path);
    // An empty return means success: the file holds the new text and the edit count is back to
    // zero.
    EXPECT_EQ(editor.saveInPlace(2), "");
    EXPECT_EQ(readFile(path), QByteArray("a\r\nb"));
    EXPECT_EQ(editor.pEditor_GetEditCnt(), 0);

    type("c");
    ASSERT_TRUE(QDir(dir.filePath("gone")).removeRecursively());
    // The failure comes back as the system's error text. The document stays edited, with no dialog
    // and no alert.
    EXPECT_EQ(editor.saveInPlace(2), "No such file or directory");
    EXPECT_GT(editor.pEditor_GetEditCnt(), 0);
    EXPECT_EQ(host.saveDialogs, 0);
    EXPECT_TRUE(host.alerts.isEmpty());
}

TEST_F(DocTableTest, SaveAsOntoAFileOpenInAnotherDocumentIsRefused)
{
    // Slot 0 holds e.py, and the new document tries to Save As onto it. The balloon refuses, the
    // file keeps "keep", and the new document stays modified.
    const QString path = writeFile("e.py", "keep\r\n");
    editor.pEditor_FileOpen(path, true);
    editor.pEditor_FileNew();
    type("other");
    host.saveAnswer = path;
    editor.pEditor_FileSave(true);
    EXPECT_EQ(host.balloons, QStringList({""}));
    EXPECT_EQ(readFile(path), QByteArray("keep\r\n"));
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 1);
}

TEST_F(DocTableTest, AFileThatCannotBeOpenedIsReportedAndLeavesNoDocument)
{
    QDir(dir.path()).mkdir("folder.py");
    const QString locked = writeFile("locked.py", "x");
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    // Opening a FIFO waits for a writer, so a program that opened it would hang here.
    const QString fifo = dir.filePath("fifo.py");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    openToOthers(dir.path());
    // A missing file, a folder, a file its owner cannot read, a FIFO and a device cannot be opened
    // as documents. None of them may create a document or change the one holding "keep".
    const QStringList paths = {dir.filePath("missing.py"), dir.filePath("folder.py"), locked, fifo,
                               "/dev/zero"};
    editor.pEditor_FileNew();
    type("keep");
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        host.alerts.clear();
        host.tabs.clear();
        // Permissions do not stop root, so each open is made as an ordinary user.
        const std::string answer = runUnprivileged([&] {
            editor.pEditor_FileOpen(path, true);
            return std::to_string(host.alerts.size()) + ' ' +
                   std::to_string(host.alerts.value(0).contains(path)) + ' ' +
                   std::to_string(host.tabs.size()) + ' ' + std::to_string(editor.docCount()) +
                   ' ' + std::to_string(editor.pEditor_GetOpenCntOfPath(path)) + ' ' +
                   activeText();
        });
        // Each path gives one alert naming the path and no tab calls. The two documents remain,
        // the path is not counted as open, and the active text is still "keep".
        EXPECT_EQ(answer, "1 1 0 2 0 keep") << "alerts, path named, tabs, documents, open, text";
    }
}

TEST_F(DocTableTest, AnEmptyFileOpensAsAnEmptyDocument)
{
    // A zero-length file is not a failure: it opens with no alert and the document takes its path.
    const QString path = writeFile("empty.py", "");
    editor.pEditor_FileNew();
    editor.pEditor_FileOpen(path, true);
    EXPECT_TRUE(host.alerts.isEmpty());
    EXPECT_EQ(editor.pEditor_GetFilePathWName(), path);
}

TEST_F(DocTableTest, DroppedBytesAreCountedInANotice)
{
    // The three bytes 0x80, 0x01 and 0xFF are dropped and CR LF becomes CR. One alert reports the
    // count of 3 and names the file.
    const QString path = writeFile("f.py", QByteArray("a\x80" "b\x01" "c\xff\r\n", 8));
    editor.pEditor_FileOpen(path, true);
    EXPECT_EQ(activeText(), "abc\r");
    ASSERT_EQ(host.alerts.size(), 1);
    EXPECT_TRUE(host.alerts[0].contains("3 bytes")) << host.alerts[0].toStdString();
    EXPECT_TRUE(host.alerts[0].contains(path));
}

TEST_F(DocTableTest, AFailedSaveIsReportedAndTheDocumentStaysUnsaved)
{
    type("x");
    // The chosen folder does not exist, so the write fails after the dialog.
    const QString path = dir.filePath("no/such/folder/g.py");
    host.saveAnswer = path;
    host.tabs.clear();
    editor.pEditor_FileSave(true);
    ASSERT_EQ(host.alerts.size(), 1);
    EXPECT_TRUE(host.alerts[0].contains(path));
    // The alert must be longer than its header plus the path and a line break. This proves a
    // reason follows the path.
    EXPECT_GT(host.alerts[0].size(), QString("Save File: The file could not be saved:\r\n").size() +
                                         path.size() + 2);
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 1);
    // The tab strip gets none of the rename or mark calls that a successful save sends.
    EXPECT_TRUE(host.tabsOf(3).isEmpty());
    EXPECT_TRUE(host.tabsOf(7).isEmpty());
}

// Each fault a student meets while saving: the message box tells the system's reason, the old
// file stays whole and the document stays unsaved.
TEST_F(DocTableTest, AFailedSaveTellsTheSystemsReasonAndKeepsTheOldFile)
{
    enum class Fault { FileSizeLimit, FullDisk, ReadOnlyFolder };
    // Each fault gets a fresh doc<n>.py file holding the old text before the editor opens it. The
    // twenty typed lines of 9 bytes make the new text 180 bytes longer than the old.
    SmallTmpfs tmpfs(12);
    const QByteArray old = "print('old')\r\n";
    for (Fault fault : {Fault::FileSizeLimit, Fault::FullDisk, Fault::ReadOnlyFolder}) {
        SCOPED_TRACE(int(fault));
        if (fault == Fault::FullDisk && !tmpfs.mounted())
            continue; // the file-size limit stands in where no tmpfs can be mounted
        const QString folder = fault == Fault::FullDisk ? tmpfs.path() : dir.filePath("f");
        QDir().mkpath(folder);
        const QString path = folder + "/doc" + QString::number(int(fault)) + ".py";
        QFile::remove(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        editor.pEditor_FileOpen(path, true);
        for (int line = 0; line < 20; ++line)
            type("print(1)\r");
        host.alerts.clear();
        // Saves and then reports the last CR LF section of the first alert, which is the system's
        // reason, with the alert count and the modified count.
        const auto save = [&] {
            editor.pEditor_FileSave(false);
            return host.alerts.value(0).section("\r\n", -1).toStdString() + '|' +
                   std::to_string(host.alerts.size()) + ' ' +
                   std::to_string(editor.pEditor_GetModifiedDocCnt());
        };
        std::string answer;
        if (fault == Fault::FileSizeLimit) {
            // With files limited to 100 bytes the longer text cannot be written, while the shorter
            // old file stays readable.
            FileSizeLimit limit(100);
            answer = save();
            EXPECT_EQ(answer, "File too large|1 1");
        } else if (fault == Fault::FullDisk) {
            tmpfs.fill();
            EXPECT_EQ(save(), "No space left on device|1 1");
        } else {
            // The file is made read-only and its folder 0555, and the save runs as an ordinary
            // user, since root would ignore both.
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
            openToOthers(dir.path());
            openToOthers(folder, 0555);
            EXPECT_EQ(runUnprivileged(save), "Permission denied|1 1");
        }
        // Every failure leaves the old content whole. The document is then closed so that the next
        // fault starts from a fresh open.
        EXPECT_EQ(readFile(path), old);
        editor.pEditor_DocClose();
    }
}

TEST_F(DocTableTest, DeletingEverythingAndSavingEmptiesTheFile)
{
    const QString path = writeFile("abc.py", "abc");
    editor.pEditor_FileOpen(path, true);
    // Three Backspaces remove all of "abc". The document still counts as modified because the file
    // on disk differs from the empty text.
    for (int i = 0; i < 3; ++i)
        editor.pEditor_KeyDown(VirtualKey::Back, false, 0);
    EXPECT_EQ(activeText(), "");
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 1) << "the file still holds the text";
    ctrlKey('S');
    EXPECT_EQ(readFile(path), QByteArray());
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 0);
    EXPECT_TRUE(host.alerts.isEmpty());
    EXPECT_EQ(host.saveDialogs, 0);
}

TEST_F(DocTableTest, SavingASampleNeverOverwritesAFileWithoutAsking)
{
    // Opening h.py sets the folder that samples are saved into. Sample1.py already exists there,
    // so saving the sample asks instead of writing, and the cancelled dialog leaves "mine" in
    // place.
    editor.pEditor_FileOpen(writeFile("h.py", "x\r\n"), true); // sets the folder
    const QString existing = writeFile("Sample1.py", "mine\r\n");
    editor.pEditor_OpenSample("print(1)\r", "Sample1.py");
    host.saveAnswer.reset();
    editor.pEditor_FileSave(false);
    EXPECT_EQ(host.saveDialogs, 1);
    EXPECT_EQ(readFile(existing), QByteArray("mine\r\n"));

    // Sample2.py does not exist, so it is written straight into the folder with its CR changed to
    // CR LF. The dialog count stays at 1.
    editor.pEditor_OpenSample("print(2)\r", "Sample2.py");
    editor.pEditor_FileSave(false);
    EXPECT_EQ(host.saveDialogs, 1);
    EXPECT_EQ(readFile(dir.filePath("Sample2.py")), QByteArray("print(2)\r\n"));
}

// A fresh home may have no Documents folder yet: a sample's first save then asks where to go
// instead of failing on the missing folder.
TEST_F(DocTableTest, SavingASampleIntoAFolderThatIsNotThereAsksWhere)
{
    // The projects folder points at a Documents folder that was never created. The second sample's
    // save goes through a dialog that proposes its own name, with no alert.
    host.projectsFolder = dir.filePath("Documents");
    editor.pEditor_OpenSample("print(1)\r", "Sample1.py");
    editor.pEditor_OpenSample("print(2)\r", "Sample2.py");
    host.saveAnswer = dir.filePath("Sample2.py");
    editor.pEditor_FileSave(false);
    EXPECT_TRUE(host.alerts.isEmpty());
    EXPECT_EQ(host.saveDialogs, 1);
    EXPECT_EQ(host.proposed, "Sample2.py");
    EXPECT_EQ(readFile(dir.filePath("Sample2.py")), QByteArray("print(2)\r\n"));
    EXPECT_EQ(editor.pEditor_GetModifiedDocCnt(), 0);
}

TEST_F(DocTableTest, OpenDialogStartsInTheProjectsFolderWithTheDocumentFilters)
{
    host.projectsFolder = dir.path() + "/";
    // The empty start document takes i.py. The recent list's entry 1 then opens j.py into a second
    // slot, which brings the count to 2.
    host.openAnswer = writeFile("i.py", "z\r\n");
    editor.pEditor_FileOpenDialog();
    EXPECT_EQ(host.dialogTitle, "Open File");
    EXPECT_EQ(host.dialogFolder, dir.path() + "/");
    EXPECT_EQ(activeText(), "z\r");
    host.recent = QStringList({"", writeFile("j.py", "w\r\n")});
    editor.pEditor_FileOpenRecent(1);
    EXPECT_EQ(activeText(), "w\r");
    EXPECT_EQ(editor.docCount(), 2);
}

TEST_F(DocTableTest, MenuItemsAreEnabledByWhatTheyNeed)
{
    // Copy needs a selection. Paste needs clipboard text. PasteFromClipboard2 needs the host's
    // local length above zero. Find is disabled in this state.
    type("abc");
    EXPECT_FALSE(editor.pEditor_MenuItemEnabled(PopUpItemId::Copy));
    selectFirstCharacters(1);
    for (PopUpItemId id : {PopUpItemId::Cut, PopUpItemId::Copy, PopUpItemId::Delete,
                           PopUpItemId::CopyToClipboard3})
        EXPECT_TRUE(editor.pEditor_MenuItemEnabled(id)) << int(id);
    EXPECT_FALSE(editor.pEditor_MenuItemEnabled(PopUpItemId::Paste));
    clipboard.setText("t");
    EXPECT_TRUE(editor.pEditor_MenuItemEnabled(PopUpItemId::Paste));
    EXPECT_FALSE(editor.pEditor_MenuItemEnabled(PopUpItemId::PasteFromClipboard2));
    host.localLen = 1;
    EXPECT_TRUE(editor.pEditor_MenuItemEnabled(PopUpItemId::PasteFromClipboard2));
    EXPECT_FALSE(editor.pEditor_MenuItemEnabled(PopUpItemId::Find));
}

TEST_F(DocTableTest, ReleasingAllLetsTheNextLoadStartAfresh)
{
    editor.pEditor_FileNew();
    // After release there is no active document, so the key press is ignored. The next form resize
    // builds the table again with a single empty Untitled1.
    editor.pEditor_ReleaseAll();
    EXPECT_EQ(editor.activeDocument(), nullptr);
    editor.pEditor_KeyDown(VirtualKey::A, false, 0); // no document: nothing happens
    editor.pEditor_FormResize(800, 600);
    EXPECT_EQ(editor.docCount(), 1);
    EXPECT_EQ(editor.pEditor_GetFileName(), "Untitled1.py");
}

TEST_F(DocTableTest, EachStartOfTheTableReadsTheSavedHealthValueOnce)
{
    // A second editor is built with a recorder for health events. Repeated Init calls and a resize
    // on a table already set up log only one reload, and a resize after release logs the second.
    RecordingHealthEvents health;
    modEditor withHealth{settings, measure, clipboard, host, &health};
    withHealth.pEditor_Init();
    withHealth.pEditor_Init();
    withHealth.pEditor_FormResize(800, 600);
    const std::vector<HealthEvent> once = {HealthEvent::heReload};
    EXPECT_EQ(health.events, once) << "a table already set up is not started again";
    withHealth.pEditor_ReleaseAll();
    withHealth.pEditor_FormResize(800, 600);
    const std::vector<HealthEvent> twice = {HealthEvent::heReload, HealthEvent::heReload};
    EXPECT_EQ(health.events, twice) << "a main window loaded again starts the table again";
}

} // namespace
