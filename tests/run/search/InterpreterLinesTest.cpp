// The interpreter search's lines: the path taken back out of a listed line, the PATH scan over a
// made-up tree of folders (blanks in names, folders on PATH twice or through a link, interpreter
// links), the dropping of lines that name a file listed already, and the file check.
#include "run/search/InterpreterLines.h"

#include "fakes/ExecutableFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace InterpreterLines;

// Rows show the rules. Blanks and UTF-8 inside a path are kept, and surrounding blanks are
// dropped. Tabs and CR are removed even inside the path. The part from the bar on is cut, while a
// line that starts with a bar gives the path after it. A line with no path, or an empty line,
// gives an empty string.
TEST(InterpreterLinesTest, PathFromLine)
{
    const struct {
        const char* line;
        const char* path;
    } cases[] = {
        {"/usr/bin/python3", "/usr/bin/python3"},
        {"/home/ann/My Pythons/bin/python3  | 05/09/2026  278B",
         "/home/ann/My Pythons/bin/python3"},
        {"  /opt/py/bin/python3   ", "/opt/py/bin/python3"},
        {"/opt/py\t/bin/python3\r", "/opt/py/bin/python3"},
        {"/home/jos\xc3\xa9/bin/python3", "/home/jos\xc3\xa9/bin/python3"},
        {"which: no python3 in PATH", ""},
        {"", ""},
        {"| /after/the/bar", "/after/the/bar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(pPathFromLine(QString::fromUtf8(c.line)), QString::fromUtf8(c.path));
    }
}

TEST(InterpreterLinesTest, AScanLineGivesItsPathBack)
{
    const QString path = QStringLiteral("/srv/two  blanks/python3.12");
    // The scan line is the path, two blanks, a bar, the modification time and the size in bytes
    // followed by B. The path's own double blank still comes back whole from pPathFromLine.
    const QString line = pFormatScanLine(path, 6831736, QDateTime(QDate(2026, 5, 9), QTime(8, 0)));
    EXPECT_EQ(line, path + "  | 05/09/2026  6831736B");
    EXPECT_EQ(pPathFromLine(line), path);
}

// A tree of folders standing in for the ones on PATH.
class ScanTree : public testing::Test {
protected:
    // Makes the folder with any missing parents and returns its full path.
    QString folder(const QString& name)
    {
        const QString path = root.filePath(name);
        QDir().mkpath(path);
        return path;
    }
    // An ASSERT in a void helper ends only the helper, not the test, on failure.
    static void program(const QString& folder, const QString& name, bool executable = true)
    {
        ASSERT_TRUE(writeProgramFile(folder + '/' + name, executable));
    }
    // Maps lines back to paths so the checks ignore time and size.
    static QStringList paths(const QStringList& lines)
    {
        QStringList found;
        for (const QString& line : lines)
            found.append(pPathFromLine(line));
        return found;
    }

    QTemporaryDir root;
};

// The PATH here holds an empty entry, a link to mine, a missing folder, mine a second time and
// venv. Only true interpreters that are executable are listed. The linked and repeated folders add
// nothing, yet venv's python3 is kept under its own path although it links to mine's.
TEST_F(ScanTree, FindsInterpretersInPathOrderEachFileOnce)
{
    const QString mine = folder("My Pythons/bin");
    program(mine, "python3");
    program(mine, "python3.12");
    program(mine, "python3-config");         // not an interpreter
    program(mine, "python3.12-config");      // nor this
    program(mine, "pythonista");             // nor this
    program(mine, "python2", false);         // not executable
    const QString linked = root.filePath("linked");
    ASSERT_TRUE(QFile::link(mine, linked));  // the same folder again, through a link
    const QString venv = folder("venv/bin");
    ASSERT_TRUE(QFile::link(mine + "/python3", venv + "/python3"));
    const QString path = mine + "::" + linked + ':' + root.filePath("missing") + ':' + mine +
                         ':' + venv;

    EXPECT_EQ(paths(pScanPath(path)),
              QStringList({mine + "/python3", mine + "/python3.12", venv + "/python3"}));
}

// Twelve interpreters, python3.00 to python3.11. The tenth line being python3.09 shows the scan
// keeps the first ten in name order.
TEST_F(ScanTree, ListsAtMostTenLines)
{
    const QString many = folder("many");
    for (int i = 0; i < 12; ++i)
        program(many, QStringLiteral("python3.%1").arg(i, 2, 10, QChar('0')));
    const QStringList lines = pScanPath(many);
    ASSERT_EQ(lines.size(), kLineMax);
    EXPECT_EQ(pPathFromLine(lines.last()), many + "/python3.09");
}

// The empty line goes, and so does bin/python3, which names usr/bin/python3's file through the
// linked folder. Repeats go too. A line with no path is kept once, and order of first appearance
// stays.
TEST_F(ScanTree, UniqueLinesDropRepeatsAndPathsThroughLinkedFolders)
{
    const QString usrBin = folder("usr/bin");
    program(usrBin, "python3");
    program(usrBin, "python3.11");
    const QString bin = root.filePath("bin");
    ASSERT_TRUE(QFile::link(usrBin, bin));
    const QStringList which = {usrBin + "/python3", "", bin + "/python3", usrBin + "/python3.11",
                               usrBin + "/python3", "no path here", "no path here"};

    EXPECT_EQ(pUniqueLines(which),
              QStringList({usrBin + "/python3", usrBin + "/python3.11", "no path here"}));
}

// An existing file gives its name and then a Ver field in the good colour. A missing file or an
// empty path gives Not Found in the missing colour.
TEST_F(ScanTree, FileCheckDescribesAFileOrSaysNotFound)
{
    program(root.path(), "python3");
    Color color;
    EXPECT_TRUE(pCheckPathFile(root.filePath("python3"), color).startsWith("python3  Ver:"));
    EXPECT_EQ(color, kStatusGood);
    EXPECT_EQ(pCheckPathFile(root.filePath("python4"), color), "Not Found");
    EXPECT_EQ(color, kStatusMissing);
    EXPECT_EQ(pCheckPathFile(QString(), color), "Not Found");
}

} // namespace
