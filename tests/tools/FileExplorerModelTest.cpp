// The explorer's listing and selections on a temporary program folder.
#include "tools/explorer/ExplorerFileTypes.h"
#include "tools/explorer/FileExplorerModel.h"

#include "QStringPrinter.h"
#include "fakes/FakeClock.h"
#include "fakes/Unprivileged.h"
#include "common/AppSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Kind = FileExplorerModel::LineKind;

// Each "y" (any case, "yes" included) selects the pattern at its position, and the patterns are
// joined with "|". A "y" in the first position gives "*.*" alone. A blank list gives "*.*", an
// all-"n" list gives an empty filter, and a tenth entry is ignored. One position can hold several
// patterns, such as "*.c|*.h".
TEST(ExplorerFileTypes, FilterOfATypeList)
{
    struct Case {
        const char* list;
        const char* filter;
    };
    const Case cases[] = {
        {"n,y,n,n,n", "*.py"},
        {"y,y", "*.*"}, // "All files" alone, not the Python files a second time
        {"n,n,n,n,n,n,n,n,n", ""},
        {"n,n,n,n,n,n,n,n,n,y", ""}, // a tenth entry adds nothing
        {"n,Y", "*.py"},
        {"n,n,yes", "*.txt"},
        {"  ", "*.*"},
        {"n,n,n,y,n,n,n,y,y", "*.c|*.h|*.asm|*.inc|*.f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(pGetFilter(c.list), c.filter);
    }
    // Only the first 40 characters of the list are read.
    EXPECT_EQ(pGetFilter("n" + QString(37, u' ') + ",y"), "*.py");
    EXPECT_EQ(pGetFilter("n" + QString(38, u' ') + ",y"), "");
}

// The checks follow the list's entries and are filled with false up to the count asked for. The
// rebuilt list has one "y" or "n" for each check, so it comes back with all nine entries.
TEST(ExplorerFileTypes, ChecksAndTypeListRoundTrip)
{
    const std::vector<bool> checks = pChecksFromTypeList("n,y,n,n,n", 9);
    EXPECT_EQ(checks, std::vector<bool>({false, true, false, false, false, false, false, false,
                                         false}));
    EXPECT_EQ(pTypeListFromChecks(checks), "n,y,n,n,n,n,n,n,n");
    EXPECT_EQ(pChecksFromTypeList("", 3), std::vector<bool>(3, false));
    EXPECT_EQ(pTypeListFromChecks({}), "");
    int value = 7;
    // pBoolToCheckValue overwrites the value, here 7, with 1 or 0.
    pBoolToCheckValue(true, value);
    EXPECT_EQ(value, 1);
    pBoolToCheckValue(false, value);
    EXPECT_EQ(value, 0);
}

class ExplorerModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        clock.setLocalStart(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 0)));
    }
    void file(const QString& path, int ageSecs)
    {
        QFile f(home.filePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write("x = 1\n");
        f.close(); // the write must not land after the time is set
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The age is measured from the fake clock's local time, the same time the listing uses.
        ASSERT_TRUE(f.setFileTime(clock.localNow().addSecs(-ageSecs),
                                  QFileDevice::FileModificationTime));
    }
    void folder(const QString& path) { ASSERT_TRUE(QDir(home.path()).mkpath(path)); }
    // The parent line is shown as "..", so a listing can be compared by names alone.
    QStringList names() const
    {
        QStringList out;
        for (const auto& line : model.lines())
            out << (line.kind == Kind::Parent ? QString("..") : line.name);
        return out;
    }
    // Returns -1 when no line has that name.
    int rowOf(const QString& name) const
    {
        for (std::size_t i = 0; i < model.lines().size(); ++i)
            if (model.lines()[i].name == name)
                return int(i);
        return -1;
    }

    QTemporaryDir home;
    FakeClock clock;
    FileExplorerSettings settings;
    // The model is rooted at the temporary folder, which acts as the program folder the tests
    // start in and may not go above.
    FileExplorerModel model{settings, clock, home.path()};
};

// Turning off sorting and age drops "/st" and "/ag", and the list "n" drops "*.py", but the
// leading blank of the command remains.
TEST_F(ExplorerModelTest, TheCommandOfTheDefaults)
{
    EXPECT_EQ(model.listingCommand(), "*.py /st /ag /ie /tm /nw34 ");
    settings.SortByDate = false;
    settings.ShowFileAge = false;
    settings.FileTypeList = "n";
    EXPECT_EQ(model.listingCommand(), " /ie /tm /nw34 ");
}

// With the defaults the listing has the parent line, then folders, then only the Python files,
// newest first. notes.txt is left out.
TEST_F(ExplorerModelTest, DefaultsListParentFoldersThenPythonFilesNewestFirst)
{
    folder("sub");
    file("old.py", 7200);
    file("new.py", 65);
    file("notes.txt", 5);
    model.pRefresh();
    EXPECT_EQ(names(), QStringList({"..", "sub", "new.py", "old.py"}));
    EXPECT_EQ(model.lines()[0].text, "..Parent Folder                    <folder>");
    EXPECT_EQ(model.lines()[1].text.indexOf("<folder>"), 35);
    EXPECT_TRUE(model.lines()[2].text.endsWith("02:05P   1min  5sec ")) << "the age column";
    EXPECT_EQ(model.listedFolder(), home.path());
}

TEST_F(ExplorerModelTest, TypeChoices)
{
    folder("sub");
    file("a.py", 1);
    file("b.txt", 1);
    file("Makefile", 1);
    struct Case {
        const char* list;
        QStringList names;
    };
    const Case cases[] = {
        {"y,y,n,n,n", {"..", "sub", "a.py", "b.txt", "Makefile"}},
        {"n,n,n,n,n,n,n,n,n", {"..", "sub"}},
        {"n,n,y", {"..", "sub", "b.txt"}},
    };
    settings.SortByDate = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        settings.FileTypeList = c.list;
        model.pRefresh();
        EXPECT_EQ(names(), c.names);
    }
}

TEST_F(ExplorerModelTest, AClickSelectsAFileByItsRealName)
{
    // The list "y" selects all files.
    settings.FileTypeList = "y";
    // Among the names is one of 113 characters, longer than the name column, and one without an
    // extension that also begins another name. The selection still gives each file's full path.
    const QStringList odd = {"Makefile", "my notes.txt", "v1.2 notes.txt", "v1.2",
                             QString(110, u'n') + ".py", "grüße.py"};
    for (const QString& name : odd)
        file(name, 10);
    model.pRefresh();
    // Before any click the header shows the listed folder with a trailing "/".
    EXPECT_EQ(model.headerText(), home.path() + "/") << "before any click";
    for (const QString& name : odd) {
        SCOPED_TRACE(name.toStdString());
        model.pClassifyLine(rowOf(name));
        EXPECT_EQ(model.selectedFile(), home.filePath(name));
        EXPECT_EQ(model.headerText(), home.filePath(name));
    }
}

TEST_F(ExplorerModelTest, FolderLinesChooseTheNextListing)
{
    folder("sub/deeper");
    folder("deeper"); // a folder of the same name at the top must not be listed instead
    file("sub/deeper/inner.py", 1);
    file("top.py", 1);
    model.pRefresh();
    model.pClassifyLine(rowOf("top.py"));
    // A folder click only records the folder's name. The listing does not change until the next
    // pRefresh, and the header keeps the last file.
    model.pClassifyLine(rowOf("sub"));
    EXPECT_EQ(model.selectedFolder(), "sub");
    EXPECT_EQ(names(), QStringList({"..", "deeper", "sub", "top.py"})) << "listed at Refresh only";
    EXPECT_EQ(model.headerText(), home.filePath("top.py")) << "a folder line keeps the file";

    model.pRefresh();
    EXPECT_EQ(model.listedFolder(), home.filePath("sub"));
    model.pClassifyLine(rowOf("deeper"));
    model.pRefresh();
    EXPECT_EQ(names(), QStringList({"..", "inner.py"}));
    model.pClassifyLine(rowOf("inner.py"));
    EXPECT_EQ(model.selectedFile(), home.filePath("sub/deeper/inner.py"));

    // Row 0 is the parent line. After refreshing it lists one level up, and repeating it stops at
    // the program folder.
    model.pClassifyLine(0);
    model.pRefresh();
    EXPECT_EQ(model.listedFolder(), home.filePath("sub")) << "the parent line goes one up";
    model.pClassifyLine(0);
    model.pRefresh();
    model.pClassifyLine(0);
    model.pRefresh();
    EXPECT_EQ(model.listedFolder(), home.path()) << "never above the program folder";
}

TEST_F(ExplorerModelTest, AFolderThatCannotBeReadListsOnlyTheParentLine)
{
    folder("locked");
    file("locked/a.py", 1);
    openToOthers(home.path());
    // Mode 0300 has no read bit, so the folder can be entered but its names cannot be read.
    openToOthers(home.filePath("locked"), 0300); // no reading of its names
    model.pRefresh();
    model.pClassifyLine(rowOf("locked"));
    // The refresh runs through runUnprivileged, and the folder that cannot be read lists only the
    // parent line.
    const std::string answer = runUnprivileged([&] {
        model.pRefresh();
        return names().join(u'|').toStdString();
    });
    EXPECT_EQ(answer, "..");
    // Reading is given back before the temporary folder is removed.
    openToOthers(home.filePath("locked"));
}

TEST_F(ExplorerModelTest, AFolderRemovedSinceItWasClickedListsOnlyTheParentLine)
{
    folder("gone");
    model.pRefresh();
    model.pClassifyLine(rowOf("gone"));
    ASSERT_TRUE(QDir(home.filePath("gone")).removeRecursively());
    // The clicked folder has since been removed, so the refresh lists only the parent line.
    model.pRefresh();
    EXPECT_EQ(names(), QStringList({".."}));
    // A row past the end of the list is ignored, and the selected folder stays "gone".
    model.pClassifyLine(99);
    EXPECT_EQ(model.selectedFolder(), "gone") << "a row outside the list changes nothing";
}

} // namespace
