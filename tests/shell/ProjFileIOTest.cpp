// Whole-file reading and writing, and what a failed write leaves behind.
#include "fakes/FileSizeLimit.h"
#include "fakes/Unprivileged.h"
#include "shell/modProjFileIO.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Fixture holding a temporary folder that is removed with it. write() uses ASSERT_TRUE inside a
// void function, so a failed open returns from write() alone and the calling test keeps running.
// read() returns "<missing>" when the file cannot be opened, so a missing file never compares
// equal to an empty one.
struct Folder {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.path() + '/' + name; }
    void write(const char* name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const char* name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

std::vector<std::uint8_t> bytesOf(const char* text)
{
    return std::vector<std::uint8_t>(text, text + std::strlen(text));
}

TEST(ProjFileIO, ReadGivesTheBytesAndOneZeroAndTheLengthPlusOne)
{
    Folder f;
    f.write("five", QByteArray("ab\0\xFF" "e", 5));
    std::vector<std::uint8_t> bytes{9, 9};
    // The file holds five bytes, including a zero and 0xFF. The call returns 6: the five bytes
    // plus one appended zero. The two 9s already in the vector are replaced, not appended to.
    ASSERT_EQ(modProjFileIO::pFileReadBytes(bytes, f.path("five")), 6);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'a', 'b', 0, 0xFF, 'e', 0}));
}

TEST(ProjFileIO, EmptyMissingAndFolderReadAsFailure)
{
    Folder f;
    // An empty file counts as a failure, just as a missing file or a folder does, so a read of -1
    // covers all three cases.
    f.write("empty", "");
    std::vector<std::uint8_t> bytes{7};
    EXPECT_EQ(modProjFileIO::pFileReadBytes(bytes, f.path("empty")), -1);
    EXPECT_EQ(bytes, std::vector<std::uint8_t>{7}) << "the array is left as it was";
    EXPECT_EQ(modProjFileIO::pFileReadBytes(bytes, f.path("missing")), -1);
    EXPECT_EQ(modProjFileIO::pFileReadBytes(bytes, f.dir.path()), -1);
}

TEST(ProjFileIO, StartOfAFileStopsAtTheLimit)
{
    Folder f;
    f.write("ten", "0123456789");
    std::vector<std::uint8_t> bytes;
    // A limit of 4 gives the bytes '0' to '3' plus the appended zero, so the result is 5. With a
    // limit of 100, the 10-byte file is read whole, giving 10 + 1 = 11.
    ASSERT_EQ(modProjFileIO::pFileReadBytesStart(bytes, f.path("ten"), 4), 5);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'0', '1', '2', '3', 0}));
    EXPECT_EQ(modProjFileIO::pFileReadBytesStart(bytes, f.path("ten"), 100), 11)
        << "a file shorter than the limit is read whole";
    f.write("empty", "");
    EXPECT_EQ(modProjFileIO::pFileReadBytesStart(bytes, f.path("empty"), 4), -1);
    EXPECT_EQ(modProjFileIO::pFileReadBytesStart(bytes, f.path("missing"), 4), -1);
}

TEST(ProjFileIO, WritesReplaceTheWholeFile)
{
    Folder f;
    modProjFileIO io;
    f.write("doc.py", "a much longer old content");
    // The length argument, not the vector size, decides what is written. Passing 3 with five bytes
    // writes "xyz", and passing 0 leaves an empty file. In both cases the longer old content is
    // gone.
    EXPECT_EQ(io.pFileWriteBytes(f.path("doc.py"), bytesOf("xyz--"), 3), 0);
    EXPECT_EQ(f.read("doc.py"), "xyz");
    EXPECT_EQ(io.pFileWriteBytes(f.path("doc.py"), bytesOf("xyz"), 0), 0);
    EXPECT_EQ(f.read("doc.py"), "");
    EXPECT_EQ(io.pFileWriteBytes(f.path("new.py"), bytesOf("new"), 3), 0);
    EXPECT_EQ(f.read("new.py"), "new");
    // After a successful write, both the failing step and the saved error number read 0.
    EXPECT_EQ(io.writeStep(), 0);
    EXPECT_EQ(io.writeLastError(), 0);
}

TEST(ProjFileIO, AShortWriteFailsAndLeavesTheOldFile)
{
    Folder f;
    modProjFileIO io;
    f.write("doc.py", "old");
    const std::vector<std::uint8_t> big(4096, 'x');
    {
        // The size limit holds only inside this block. The 4096-byte write passes 100 bytes and
        // fails with EFBIG, and writeStep reports it as step 2. The limit is lifted before the
        // second write further down.
        FileSizeLimit limit(100);
        EXPECT_EQ(io.pFileWriteBytes(f.path("doc.py"), big, 4096), -1);
    }
    EXPECT_EQ(io.writeStep(), 2);
    EXPECT_EQ(io.writeLastError(), EFBIG);
    EXPECT_EQ(f.read("doc.py"), "old");
    // Hidden files are listed too, so a leftover temporary file with a leading dot would also show
    // up here.
    EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.py"})
        << "no temporary file is left behind";
    EXPECT_EQ(io.pFileWriteBytes(f.path("doc.py"), big, 4096), 0) << "nothing is held open";
    EXPECT_EQ(f.read("doc.py").size(), 4096);
}

TEST(ProjFileIO, AFolderThatCannotBeWrittenIsStepOne)
{
    Folder f;
    modProjFileIO io;
    // A path whose parent folders do not exist fails at step 1, the same step as a file that
    // cannot be written. Only a nonzero error number is checked, because the exact errno is not
    // pinned down here.
    EXPECT_EQ(io.pFileWriteBytes(f.path("no/such/folder/doc.py"), bytesOf("x"), 1), -1);
    EXPECT_EQ(io.writeStep(), 1);
    EXPECT_NE(io.writeLastError(), 0);
}

TEST(ProjFileIO, AReadOnlyFileIsRefusedAtStepOne)
{
    Folder f;
    f.write("ro.py", "keep");
    // Only the owner may read the file, so opening it for writing is refused.
    QFile::setPermissions(f.path("ro.py"), QFileDevice::ReadOwner);
    openToOthers(f.dir.path());
    // Root writes read-only files, so the write is made as an ordinary user.
    const std::string answer = runUnprivileged([&] {
        modProjFileIO io;
        const int result = io.pFileWriteBytes(f.path("ro.py"), bytesOf("x"), 1);
        return std::to_string(result) + ' ' + std::to_string(io.writeStep()) + ' ' +
               std::to_string(io.writeLastError()) + ' ' + io.writeMessage().toStdString();
    });
    EXPECT_EQ(answer, "-1 1 " + std::to_string(EACCES) + " Permission denied");
    EXPECT_EQ(f.read("ro.py"), "keep");
}

TEST(ProjFileIO, TheBoardWriteGoesInPlace)
{
    Folder f;
    modProjFileIO io;
    f.write("code.py", "print('old old old')");
    // A hard link shares the file itself: an in-place write shows through it, a rename would not.
    ASSERT_EQ(::link(QFile::encodeName(f.path("code.py")).constData(),
                     QFile::encodeName(f.path("alias.py")).constData()),
              0);
    EXPECT_EQ(io.pFileWriteBytesInPlace(f.path("code.py"), bytesOf("print(1)"), 8), 0);
    EXPECT_EQ(f.read("alias.py"), "print(1)");
    {
        // With a 4-byte limit, the 8-byte in-place write fails at step 2 with EFBIG, the same step
        // numbering that pFileWriteBytes uses.
        FileSizeLimit limit(4);
        EXPECT_EQ(io.pFileWriteBytesInPlace(f.path("code.py"), bytesOf("print(2)"), 8), -1);
    }
    EXPECT_EQ(io.writeStep(), 2);
    EXPECT_EQ(io.writeLastError(), EFBIG);
}

TEST(ProjFileIO, SecondWriterKeepsItsOwnStatus)
{
    Folder f;
    // modFileIO is a separate writer. WriteBytes takes no length and keeps its own status in
    // mlngFileIOStatus, where 1 stands for a folder that does not exist.
    modFileIO io;
    EXPECT_EQ(io.WriteBytes(f.path("report.txt"), bytesOf("r")), 0);
    EXPECT_EQ(f.read("report.txt"), "r");
    EXPECT_EQ(io.WriteBytes(f.path("none/report.txt"), bytesOf("r")), -1);
    EXPECT_EQ(io.mlngFileIOStatus, 1);
}

TEST(ProjFileIO, NewDocumentReset)
{
    modProjFileIO io;
    QString caption;
    // pCaptionSet is the caption callback. The reset names the document "Untitled1.py" and hands
    // that same text to the callback.
    io.pCaptionSet = [&](const QString& text) { caption = text; };
    io.pNewDocumentReset();
    EXPECT_EQ(io.currentFileName(), "Untitled1.py");
    EXPECT_EQ(caption, "Untitled1.py");
}

} // namespace
