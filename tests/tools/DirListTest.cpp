// The directory-listing engine on temporary folders: switches, order, ages, widths, odd names.
#include "tools/explorer/DirList.h"

#include "QStringPrinter.h"
#include "common/modTime.h"
#include "fakes/FakeClock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

using modSysFileFunctions::DirList;

namespace {

// The fixed local time the fake clock reports as the scan time. Every file age below is measured
// back from it, so a negative age dates a file after the scan.
const QDateTime kScanTime(QDate(2024, 3, 5), QTime(14, 7, 0));

class DirListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Starts the fake clock at the scan time, so listed ages and the time of day are
        // predictable.
        clock.setLocalStart(kScanTime);
    }

    // A file of size bytes, last written ageSecs before the scan time.
    void file(const QString& name, int ageSecs, qint64 size = 3)
    {
        // The file is closed before setAge, so the write cannot update the modification time after
        // it has been set.
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(QByteArray(size, 'x'));
        f.close();
        setAge(name, ageSecs);
    }
    void folder(const QString& name) { ASSERT_TRUE(QDir(dir.path()).mkdir(name)); }
    // The file is reopened because QFile::setFileTime needs an open file. The modification time
    // becomes the scan time minus ageSecs.
    void setAge(const QString& name, int ageSecs)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(kScanTime.addSecs(-ageSecs), QFileDevice::FileModificationTime));
    }

    // The explorer's listing: folders, then each pattern's files, finished and sorted.
    QStringList list(const QString& command, const QStringList& patterns, bool sort = true)
    {
        // An out parameter that pDirListSetSwitches sets from the /st switch. It decides below
        // whether pDirListSort runs.
        bool sortByDate = false;
        engine.pDirListSetSwitches(command, sortByDate);
        bool abort = false;
        // The first scan passes false for appending, so it starts the table afresh and takes
        // folders only. Each pattern's scan then passes true to add its files after them.
        engine.pDirListScan(dir.path(), "*.*", false, abort, DirList::FoldersOnly);
        for (const QString& pattern : patterns)
            engine.pDirListScan(dir.path(), pattern, true, abort, DirList::FilesOnly);
        // pDirListFinish turns the table into lines and returns their count. pDirListSort runs
        // only when /st was given and the caller allows sorting, and it returns the same count.
        int count = engine.pDirListFinish(false);
        if (sort && sortByDate)
            count = engine.pDirListSort();
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << engine.pDirListGetLine();
        EXPECT_EQ(engine.pDirListGetLine(), "") << "past the last line";
        return lines;
    }
    // Cuts each line to its name column and trims the padding, leaving just the listed name.
    QStringList names(const QStringList& lines, int width)
    {
        QStringList out;
        for (const QString& line : lines)
            out << line.left(width).trimmed();
        return out;
    }

    QTemporaryDir dir;
    FakeClock clock;
    DirList engine{clock};
};

// Switches are matched only in lower case, anywhere after the first "/", even inside longer words:
// "/stx" sets sort and "/agent" sets age. Text before the first "/" is ignored. A /nw without
// digits, or with a number too large, leaves the width at 0, which means automatic.
TEST(DirListSwitches, ReadFromTheFirstSlashOn)
{
    struct Case {
        const char* command;
        bool sort, tab, time, age, size, exe;
        int width;
    };
    const Case cases[] = {
        {"*.py/st /ag /ie /tm /nw34 ", true, false, true, true, false, true, 34},
        {"*.py", false, false, false, false, false, false, 0},
        {"/stx/agent", true, false, false, true, false, false, 0}, // inside longer words too
        {"/ST /AG /TB", false, false, false, false, false, false, 0}, // capitals are not switches
        {"st tb /sz", false, false, false, false, true, false, 0},   // before the first "/"
        {"/nw007", false, false, false, false, false, false, 7},
        {"/nw", false, false, false, false, false, false, 0},
        {"/nwx", false, false, false, false, false, false, 0},
        {"/nw99999999999", false, false, false, false, false, false, 0}, // too large: automatic
        {"/tb /nw12", false, true, false, false, false, false, 12},
    };
    FakeClock clock;
    DirList engine(clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Sort is preset to the opposite of the expected value, so the check proves that the call
        // writes it in every case.
        bool sort = !c.sort;
        engine.pDirListSetSwitches(c.command, sort);
        const auto& s = engine.switches();
        EXPECT_EQ(sort, c.sort);
        EXPECT_EQ(s.tab, c.tab);
        EXPECT_EQ(s.timeOfDay, c.time);
        EXPECT_EQ(s.age, c.age);
        EXPECT_EQ(s.size, c.size);
        EXPECT_EQ(s.executables, c.exe);
        EXPECT_EQ(s.nameWidth, c.width);
    }
}

// The result is the number of digits read after the switch, 3 for "007". It is 0 when the switch
// is absent or followed by a non-digit. It is -1 when nothing follows the switch or the number
// overflows int, as 2147483648 does. In those cases value keeps 99. At most 10 digits are read, so
// "12345678901" gives 1234567890 with result 10.
TEST(DirListSwitches, NumberAfterASwitch)
{
    struct Case {
        const char* command;
        int result, value;
    };
    const Case cases[] = {
        {"/nw007", 3, 7},         {"/nw", -1, 99},          {"/nwx", 0, 99},
        {"none", 0, 99},          {"/nw2147483647", 10, 2147483647},
        {"/nw2147483648", -1, 99}, {"/nw12345678901", 10, 1234567890},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        int value = 99;
        EXPECT_EQ(modSysFileFunctions::pGetSwitchNumber(c.command, "/nw", value, 0), c.result);
        EXPECT_EQ(value, c.value);
    }
    // The search starts at index 2, past the "/nw" at index 0, so the switch is not found and
    // value keeps 5.
    int value = 5;
    EXPECT_EQ(modSysFileFunctions::pGetSwitchNumber("/nw3 x", "/nw", value, 2), 0)
        << "searched from Start on";
}

// Times count units of 1/10,000,000 second (s is one second). The age is now minus then in whole
// seconds, with halves rounded to even: 1.5 gives 2, 2.5 gives 2, -1.5 gives -2, 1.4 gives 1 and
// 1.6 gives 2. A difference too large for an int returns -1 and leaves seconds at 77.
TEST(DirListHelpers, AgeRoundsHalvesToEvenAndRefusesWhatDoesNotFit)
{
    struct Case {
        std::int64_t now, then;
        int result, seconds;
    };
    const std::int64_t s = 10'000'000;
    const Case cases[] = {
        {10 * s, 0, 0, 10},           {15 * s / 10, 0, 0, 2},   {25 * s / 10, 0, 0, 2},
        {0, 15 * s / 10, 0, -2},      {14 * s / 10, 0, 0, 1},   {16 * s / 10, 0, 0, 2},
        {0, 5 * s, 0, -5},            {std::int64_t(1) << 62, 0, -1, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        int seconds = 77;
        EXPECT_EQ(modSysFileFunctions::pFileTimeAgeSecs(c.now, c.then, seconds), c.result);
        EXPECT_EQ(seconds, c.seconds);
    }
    // Keeps the bytes before the first NUL. A string without a NUL yields an empty result, not the
    // whole string.
    EXPECT_EQ(modSysFileFunctions::pStrCutAtNull(QByteArray("ab\0cd", 5)), "ab");
    EXPECT_EQ(modSysFileFunctions::pStrCutAtNull("abc"), "") << "no NUL";
}

// Matching ignores letter case. The extension must match in full, so "*.py" rejects ".pyc" and
// ".py.bak". "?" stands for exactly one character.
TEST(DirListHelpers, WindowsWildcards)
{
    EXPECT_TRUE(DirList::nameMatches("Makefile", "*.*")) << "*.* takes names without a dot";
    EXPECT_TRUE(DirList::nameMatches("CODE.PY", "*.py"));
    EXPECT_TRUE(DirList::nameMatches("v1.2 notes.txt", "*.txt"));
    EXPECT_FALSE(DirList::nameMatches("a.pyc", "*.py"));
    EXPECT_FALSE(DirList::nameMatches("a.py.bak", "*.py"));
    EXPECT_TRUE(DirList::nameMatches("a.h", "?.h"));
    EXPECT_FALSE(DirList::nameMatches("ab.h", "?.h"));
}

TEST_F(DirListTest, FoldersFirstInNameOrderThenFilesNewestFirst)
{
    folder("zeta");
    folder("Alpha");
    file("old.py", 3600);
    file("new.py", 60);
    file("b tie.py", 600);
    file("a tie.py", 600); // equal ages: the one found first (by name) comes first
    file("notes.txt", 10); // not of the pattern
    const QStringList lines = list("/st /ie /tm /nw34 ", {"*.py"});
    EXPECT_EQ(names(lines, 34),
              QStringList({"Alpha", "zeta", "new.py", "a tie.py", "b tie.py", "old.py"}));
    // A folder line is the name padded to 35 columns followed by "<folder>".
    EXPECT_EQ(lines[0], QString("Alpha").leftJustified(35) + "<folder>");
}

// Without /st the lines keep the order found, so the newer b.py still follows a.py.
TEST_F(DirListTest, UnsortedListingKeepsFindOrder)
{
    folder("sub");
    file("b.py", 10);
    file("a.py", 20);
    EXPECT_EQ(names(list("/ie /nw34", {"*.py"}), 34), QStringList({"sub", "a.py", "b.py"}));
}

TEST_F(DirListTest, TheExplorersLineLayout)
{
    file("code.py", 65);
    const QStringList lines = list("*.py/st /ag /ie /tm /nw34 ", {"*.py"});
    ASSERT_EQ(lines.size(), 1);
    // Name to column 34, a blank, the date, a blank, the time, two blanks, the age and a blank.
    const QDateTime written = kScanTime.addSecs(-65);
    // Qt's dayOfWeek gives 1 to 7 from Monday, so % 7 turns Sunday into 0 before the date text is
    // built.
    const QString date = QString::fromStdString(modTime::pDateBytes(
        written.date().day(), written.date().month(), written.date().year(),
        written.date().dayOfWeek() % 7, 3));
    EXPECT_EQ(date, "Tue Mar05,2024");
    // The file was written 65 seconds before the scan. The clock shows 12-hour time with A or P
    // and whole minutes, and the age shows as "1min  5sec". The whole line is 70 characters long.
    EXPECT_EQ(lines[0], QString("code.py").leftJustified(34) + " Tue Mar05,2024 02:05P   1min  5sec ");
    EXPECT_EQ(lines[0].size(), 70);
}

// A file dated 50 seconds after the scan has a negative age. Under /st it sorts before the older
// file, and its age column reads Error.
TEST_F(DirListTest, AFileWrittenAfterTheScanComesFirstWithTheErrorAge)
{
    file("old.py", 100);
    file("future.py", -50);
    const QStringList lines = list("/st /ag /ie /nw20", {"*.py"});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("future.py"));
    EXPECT_TRUE(lines[0].endsWith("Error       ")) << lines[0].toStdString();
}

// Without /nw the width is automatic: the widest name plus 3. A 10-character name gives 13 columns
// and a blank, so the date starts at column 14.
TEST_F(DirListTest, NameWidths)
{
    file(QString(10, 'a'), 1);
    EXPECT_EQ(list("/ie", {"*.*"})[0].indexOf("Tue"), 14) << "widest 10: 13 columns and a blank";

    // A 50-character name caps the automatic width at 35, so a short name's date starts at 36. The
    // long name itself is not cut and is followed by one blank, so its date starts at 51.
    file(QString(50, 'b'), 1);
    const QStringList wide = list("/ie", {"*.*"});
    EXPECT_EQ(wide[0].indexOf("Tue"), 36) << "automatic width stops at 35";
    EXPECT_EQ(wide[1].indexOf("Tue"), 51) << "a longer name is never cut, one blank follows";

    QTemporaryDir other;
    QFile exact(other.filePath(QString(34, 'c')));
    ASSERT_TRUE(exact.open(QIODevice::WriteOnly));
    exact.close();
    bool sort = false;
    engine.pDirListSetSwitches("/nw34", sort);
    bool abort = false;
    // The scan of the other folder passes false for appending, so the table holds only the name
    // that is exactly 34 characters long.
    engine.pDirListScan(other.path(), "*.*", false, abort, DirList::FilesOnly);
    engine.pDirListFinish(false);
    const QString line = engine.pDirListGetLine();
    EXPECT_EQ(line[34], u' ') << "exactly W: one blank";
    EXPECT_NE(line[35], u' ');
}

// Names with blanks, extra dots, non-ASCII letters, a leading dot or a trailing blank are each
// listed whole.
TEST_F(DirListTest, OddNamesAreListedWholeAndKeptAsTheyAre)
{
    const QStringList odd = {"Makefile", "my notes.txt", "v1.2 notes.txt", "grüße.py",
                             ".hidden.py", "trailing blank "};
    for (const QString& name : odd)
        file(name, 5);
    const QStringList lines = list("/ie /nw34", {"*.*"});
    QStringList kept;
    bool sort = false;
    // pDirListFinish runs again with no new scan, so the same table yields its lines a second
    // time. lastLineEntry then gives the entry of each line just returned, with its real name.
    engine.pDirListSetSwitches("/ie /nw34", sort);
    engine.pDirListFinish(false);
    while (!engine.pDirListGetLine().isEmpty())
        kept << engine.lastLineEntry()->Name;
    EXPECT_EQ(kept, QStringList({".hidden.py", "grüße.py", "Makefile", "my notes.txt",
                                 "trailing blank ", "v1.2 notes.txt"}));
    EXPECT_EQ(engine.lastLineEntry(), nullptr) << "past the end";
    // No name is longer than 34 characters, so every date starts at column 35, after the name
    // column and one blank.
    for (const QString& line : lines)
        EXPECT_EQ(line.indexOf("Tue"), 35) << line.toStdString();
}

TEST_F(DirListTest, ExecutablesAreHiddenWithoutTheSwitch)
{
    file("setup.exe", 1);
    file("run.BAT", 1);
    file("a.py", 1);
    // Without /ie, the .exe, .BAT and .com files are hidden whatever their letter case. With /ie
    // all four files are listed.
    file("x.com", 1); // 5 characters: the test applies
    EXPECT_EQ(names(list("/nw20", {"*.*"}), 20), QStringList({"a.py"}));
    EXPECT_EQ(list("/ie /nw20", {"*.*"}).size(), 4);
}

TEST_F(DirListTest, KindsAndSpecialFiles)
{
    folder("sub");
    file("a.py", 1);
    // Adds a named pipe, a symbolic link to the folder and a link whose target does not exist, to
    // check how each kind is classed.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(dir.filePath("sub"), dir.filePath("link to sub")));
    ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("dangling")));
    bool abort = false;
    // The folder scan finds "sub" and the link to it, and lists the link first.
    ASSERT_EQ(engine.pDirListScan(dir.path(), "*.*", false, abort, DirList::FoldersOnly), 2);
    EXPECT_EQ(engine.entries()[0].Name, "link to sub") << "a link to a folder is a folder";
    // The file scan finds a.py, the pipe and the dangling link. Only the regular file is marked
    // IsFile.
    ASSERT_EQ(engine.pDirListScan(dir.path(), "*.*", false, abort, DirList::FilesOnly), 3);
    for (const auto& entry : engine.entries()) {
        SCOPED_TRACE(entry.Name.toStdString());
        EXPECT_EQ(entry.IsFile, entry.Name == "a.py") << "only a regular file may be read";
    }
}

// An empty folder gives 0 from every step, and reading a line gives an empty string.
TEST_F(DirListTest, EmptyMissingAndUnmatched)
{
    bool abort = false;
    EXPECT_EQ(engine.pDirListScan(dir.path(), "*.*", false, abort, DirList::FoldersOnly), 0)
        << "neither . nor .. is kept";
    EXPECT_EQ(engine.pDirListFinish(false), 0);
    EXPECT_EQ(engine.pDirListSort(), 0);
    EXPECT_EQ(engine.pDirListGetLine(), "");

    file("a.py", 1);
    ASSERT_EQ(engine.pDirListScan(dir.path(), "*.py", false, abort, DirList::FilesOnly), 1);
    // An appending scan returns only the matches it adds. The earlier entry stays in the table,
    // which is why Finish reports 1.
    EXPECT_EQ(engine.pDirListScan(dir.path(), "*.txt", true, abort, DirList::FilesOnly), 0)
        << "nothing matches: 0 although the table keeps its entry";
    // A folder that does not exist adds nothing and leaves the table as it was.
    EXPECT_EQ(engine.pDirListScan(dir.filePath("missing"), "*.py", true, abort, 0), 0);
    EXPECT_EQ(engine.pDirListFinish(false), 1);
}

TEST_F(DirListTest, OneScanExaminesAThousandNamesAndTheTableGrowsByTwenty)
{
    for (int i = 0; i < 1200; ++i) {
        QFile f(dir.filePath(QString("f%1.py").arg(i, 4, 10, QChar('0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    bool abort = false;
    // One scan stops after 1000 names, so only the first thousand files in find order are taken.
    EXPECT_EQ(engine.pDirListScan(dir.path(), "*.py", false, abort, DirList::FilesOnly), 1000);
    EXPECT_EQ(engine.entries().back().Name, "f0999.py") << "the first thousand in find order";
    EXPECT_EQ(engine.pDirListScan(dir.path(), "*.*", false, abort, DirList::FilesOnly), 998)
        << ". and .. count among the names examined";

    struct Case {
        int files, capacity;
    };
    // A scan that starts afresh begins with room for 50 entries and grows in steps of 20: 51 files
    // need 70 and 71 need 90. The capacity also starts again at 50 after the earlier 1000-entry
    // scan.
    for (const Case c : {Case{50, 50}, Case{51, 70}, Case{70, 70}, Case{71, 90}}) {
        SCOPED_TRACE(c.files);
        QTemporaryDir part;
        for (int i = 0; i < c.files; ++i) {
            QFile f(part.filePath(QString("h%1.py").arg(i, 2, 10, QChar('0'))));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        ASSERT_EQ(engine.pDirListScan(part.path(), "*.py", false, abort, DirList::FilesOnly),
                  c.files);
        EXPECT_EQ(engine.capacity(), c.capacity);
    }
}

TEST_F(DirListTest, AbortStopsAfterTheNameInHand)
{
    for (const char* name : {"a.py", "b.py", "c.py"})
        file(name, 1);
    // With abort already set, the scan keeps the name it has just read and then stops, so it
    // returns 1.
    bool abort = true;
    EXPECT_EQ(engine.pDirListScan(dir.path(), "*.py", false, abort, DirList::FilesOnly), 1);
}

TEST_F(DirListTest, SizesWithTheSizeSwitch)
{
    file("empty.txt", 1, 0);
    QFile big(dir.filePath("big.bin"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // The 5 GiB size checks that a size over 32 bits is printed in full.
    ASSERT_TRUE(big.resize(5LL * 1024 * 1024 * 1024)); // sparse: no disk space is used
    big.close();
    setAge("big.bin", 1);
    const QStringList lines = list("/sz /nw10", {"*.*"});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith("  5368709120 bytes")) << "over 4 GiB, in full, not padded";
    EXPECT_TRUE(lines[1].endsWith("Tue Mar05,2024         0 bytes")) << lines[1].toStdString();

    // With /tb the fields are separated by tabs without padding, and each field, the last
    // included, is followed by a tab.
    const QStringList tabbed = list("/sz /tb /ag", {"empty.txt"});
    EXPECT_EQ(tabbed[0], "empty.txt\tTue Mar05,2024\t 0min  1sec\t0 bytes\t");
}

TEST_F(DirListTest, AMixedScanSortsEveryEntryOnce)
{
    // Both kinds in one pass, and folders appended after files: each entry gets one place.
    file("b.py", 30);
    file("a.py", 10);
    folder("zsub");
    bool abort = false, sort = false;
    engine.pDirListSetSwitches("/st /nw10", sort);
    // The first scan takes files and folders together, and the second appends the folder again.
    // Both copies of zsub are kept and sorted as folders.
    engine.pDirListScan(dir.path(), "*.*", false, abort, DirList::FilesAndFolders);
    engine.pDirListScan(dir.path(), "*.*", true, abort, DirList::FoldersOnly);
    const int count = engine.pDirListFinish(false);
    ASSERT_EQ(engine.pDirListSort(), count);
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << engine.pDirListGetLine();
    // Folders come first, then the files from newest to oldest: a.py, 10 seconds old, before b.py,
    // 30 seconds old.
    EXPECT_EQ(names(lines, 10), QStringList({"zsub", "zsub", "a.py", "b.py"}));
}

} // namespace
