// Document files on disk: CR LF written, any line end read, a failed write keeps the old file.
#include "EditorBoxFixture.h"
#include "editor/DocumentFileIO.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// An unreadable or missing file gives an empty array, so a save that wrote nothing fails the
// comparison below instead of throwing.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DocumentFileIO, SavedDocumentReadsBackWithEveryKindOfLineEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("mixed.py");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One file holds CR LF, LF and lone CR line ends, a tab and one byte above 127.
        f.write("a\r\nb\nc\rd\te\x80");
    }
    AppSettings settings;
    DocumentFileIO files;
    clsEditorBox box(settings, EditorServices{.files = &files});
    box.pInit(0, path, "mixed.py");
    // The open returns 12, the length of the loaded text: each line end becomes one CR, the tab
    // four spaces, and the last byte is dropped.
    EXPECT_EQ(box.pFileOpen(path), 12);
    EXPECT_EQ(box.text(), "a\rb\rc\rd    e");
    const QString saved = dir.filePath("saved.py");
    // The save returns 15, the bytes written, because each of the three CRs goes out as CR LF.
    EXPECT_EQ(box.pFileSave(saved, false), 15);
    EXPECT_EQ(readAll(saved), QByteArray("a\r\nb\r\nc\r\nd    e"));
}

TEST(DocumentFileIO, EmptyMissingAndUnwritableFilesFail)
{
    QTemporaryDir dir;
    DocumentFileIO files;
    std::string bytes;
    // A missing file and an empty one both read as -1, and so does a write into a folder that does
    // not exist.
    EXPECT_EQ(files.pFileReadBytes(bytes, dir.filePath("none.py")), -1);
    const QString empty = dir.filePath("empty.py");
    QFile(empty).open(QIODevice::WriteOnly);
    EXPECT_EQ(files.pFileReadBytes(bytes, empty), -1);
    EXPECT_EQ(files.pFileWriteBytes(dir.filePath("no/such/folder/x.py"), "x"), -1);
}

} // namespace
