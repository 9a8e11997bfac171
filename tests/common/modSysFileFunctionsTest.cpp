// Facts about single files and folders: existence, descriptions, change stamps, path parts.
#include "common/modSysFileFunctions.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// pFileExists answers 0 for any path that is there, a folder included, and -1 otherwise. A pattern
// is taken as a literal name, so "*.py" is missing even though a.py sits in the same folder.
// pFolderExists answers 1 only for a folder and -1 for a file.
TEST(FileFacts, ExistenceIsLiteral)
{
    // QTemporaryDir deletes the folder and everything in it when it goes out of scope, so each
    // test starts with nothing on disk.
    QTemporaryDir dir;
    QFile file(dir.path() + "/a.py");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(modSysFileFunctions::pFileExists(dir.path() + "/a.py"), 0);
    EXPECT_EQ(modSysFileFunctions::pFileExists(dir.path() + "/*.py"), -1) << "no wildcards";
    EXPECT_EQ(modSysFileFunctions::pFileExists(dir.path()), 0);
    // An empty path counts as missing rather than as the current folder.
    EXPECT_EQ(modSysFileFunctions::pFileExists(""), -1);
    EXPECT_EQ(modSysFileFunctions::pFolderExists(dir.path()), 1);
    EXPECT_EQ(modSysFileFunctions::pFolderExists(dir.path() + "/a.py"), -1);
}

// The description is the name, an empty Ver field, the modification date as month/day/two-digit
// year, and the size in bytes. The size also comes back through the out-parameter.
TEST(FileFacts, DescriptionLine)
{
    QTemporaryDir dir;
    QFile file(dir.path() + "/python3");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("12345");
    file.close();
    // 11 December 2026 has to appear as "12/11/26": month first, then day, then the last two
    // digits of the year.
    const QDateTime when(QDate(2026, 12, 11), QTime(14, 5, 9));
    // QFileDevice::setFileTime works only on an open file, so the file is opened again after the
    // write.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    file.close();
    // -7 is a value no real size can have. It shows whether the call wrote the out-parameter: for
    // a missing file it stays -7 and the description is empty.
    qint64 size = -7;
    EXPECT_EQ(modSysFileFunctions::pFileDescription(dir.path() + "/python3", size),
              "python3  Ver:  Date:12/11/26  Size:5");
    EXPECT_EQ(size, 5);
    size = -7;
    EXPECT_EQ(modSysFileFunctions::pFileDescription(dir.path() + "/none", size), "");
    EXPECT_EQ(size, -7);
}

// A missing file has the stamp -1. Moving the modification time by one day, with the same time of
// day, must give a different stamp.
TEST(FileFacts, TheChangeStampSeesEveryRewrite)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/QVCoder.ini";
    EXPECT_EQ(modSysFileFunctions::pFileChangeStamp(path), -1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a");
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Same time of day on two different days: the stamps differ.
    file.setFileTime(QDateTime(QDate(2026, 1, 1), QTime(0, 6)), QFileDevice::FileModificationTime);
    // The first stamp is read while the file is still open. The second time is also set through
    // that open handle before the close.
    const auto first = modSysFileFunctions::pFileChangeStamp(path);
    file.setFileTime(QDateTime(QDate(2026, 1, 2), QTime(0, 6)), QFileDevice::FileModificationTime);
    file.close();
    EXPECT_NE(modSysFileFunctions::pFileChangeStamp(path), first);
}

// Two writes within one tick of a coarse file-system clock differ in size: files of any size,
// a settings file of a few kilobytes among them, get stamps of their own, never negative.
TEST(FileFacts, TheChangeStampTellsSizesApartAtOneTime)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/QVCoder.ini";
    const QDateTime when(QDate(2026, 12, 13), QTime(9, 30));
    std::vector<std::int64_t> stamps;
    // 12 and 13 differ by a single byte, and 1 << 30 is a gigabyte. Every size gets the same
    // modification time, so only the size can tell the stamps apart.
    for (const qint64 size : {qint64(0), qint64(12), qint64(13), qint64(4096), qint64(1) << 30}) {
        SCOPED_TRACE(size);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(size)); // sparse: no room taken on the disk
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
        file.close();
        const std::int64_t stamp = modSysFileFunctions::pFileChangeStamp(path);
        EXPECT_GE(stamp, 0);
        // A count of zero means no earlier size in the loop produced this stamp.
        EXPECT_EQ(std::count(stamps.begin(), stamps.end(), stamp), 0);
        stamps.push_back(stamp);
    }
}

// pPathSplit returns 0 and keeps the trailing slash on the folder part. A path ending in a slash
// has an empty name, and a bare name has an empty folder. pHasBackslash answers -1 for "/h", and 0
// both for a name with no slash and for an empty string.
TEST(FileFacts, PathSplitKeepsTheSlash)
{
    QString folder;
    QString name;
    EXPECT_EQ(modSysFileFunctions::pPathSplit("/home/u/", folder, name), 0);
    EXPECT_EQ(folder, "/home/u/");
    EXPECT_EQ(name, "");
    modSysFileFunctions::pPathSplit("a.py", folder, name);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(name, "a.py");
    modSysFileFunctions::pPathFolderPart("/h/a.py", folder);
    EXPECT_EQ(folder, "/h/");
    EXPECT_EQ(modSysFileFunctions::pHasBackslash("/h"), -1);
    EXPECT_EQ(modSysFileFunctions::pHasBackslash("h"), 0);
    EXPECT_EQ(modSysFileFunctions::pHasBackslash(""), 0);
}

// The path is 39 characters. At 25 the middle folders become "...": "/home/user/pro" plus "..."
// plus "/file.py" is exactly 25. At 10 only the name is left. At 6 the name itself is cut and ends
// in "...". At 2 there is no room for the dots.
TEST(FileFacts, CompactPaths)
{
    const QString path = "/home/user/projects/school/deep/file.py";
    EXPECT_EQ(modSysFileFunctions::pPathCompact(path, 100), path);
    EXPECT_EQ(modSysFileFunctions::pPathCompact(path, 25), "/home/user/pro.../file.py");
    EXPECT_EQ(modSysFileFunctions::pPathCompact(path, 10), "file.py");
    EXPECT_EQ(modSysFileFunctions::pPathCompact(path, 6), "fil...");
    EXPECT_EQ(modSysFileFunctions::pPathCompact(path, 2), "fi");
    // For every limit from 0 to 44 the result is never longer than the limit, whichever of the
    // cases above applies.
    for (int max = 0; max < 45; ++max)
        EXPECT_LE(modSysFileFunctions::pPathCompact(path, max).size(), max);
}

// Depends on the account running the tests. It only checks for a positive return and a non-empty
// name.
TEST(FileFacts, UserName)
{
    QString name;
    EXPECT_GT(modSysUserInfo::pUserName(name), 0);
    EXPECT_FALSE(name.isEmpty());
}

} // namespace
