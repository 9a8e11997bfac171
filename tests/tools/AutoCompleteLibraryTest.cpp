// The auto-complete library: the built-in data, the parser on broken and odd files, the file
// reads, the loads and their status texts, look-ups and queries.
#include "common/AppSettings.h"
#include "tools/autocomplete/modAutoComplete.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

// Library files kept in memory, and the preferences window's side of a load.
class FakeLibraryFiles final : public LibraryFileReader, public AutoCompleteHost {
public:
    // Gives the byte count of a held file, or nothing when the path is not held. The unreadable
    // flag does not affect it, so a file can be sized and still fail to read.
    std::optional<qint64> fileSize(const QString& path) override
    {
        if (!files.count(path))
            return std::nullopt;
        return qint64(files[path].size());
    }
    // Missing is checked before Unreadable, so an unheld path stays missing even with unreadable
    // set. Only an Ok result fills bytes.
    Result read(const QString& path, std::string& bytes) override
    {
        if (!files.count(path))
            return Result::Missing;
        if (unreadable)
            return Result::Unreadable;
        bytes = files[path];
        return Result::Ok;
    }
    // Records title, folder and filters as one string so a test can check all three at once, e.g.
    // "Open AutoComplete File in /home/qv Text File (*.txt)|*.txt". An empty chosen acts as a
    // cancelled dialog.
    std::optional<QString> openFileDialog(const QString& title, const QString& folder,
                                          const QStringList& filters) override
    {
        dialogTitle = title + QStringLiteral(" in ") + folder + QStringLiteral(" ") +
                      filters.join(QLatin1Char('|'));
        return chosen;
    }
    // A fixed folder, so the dialog text a test expects is known in advance.
    QString programFolder() override { return QStringLiteral("/home/qv"); }
    // Keeps what the module shows in the preferences window, so a test can read it back after a
    // dialog load.
    void pSetAutoCompleteFile(const QString& path) override { shownFile = path; }
    void pSetAutoCompleteStatus(const QString& text, Color colour) override
    {
        shownStatus = text;
        shownColour = colour;
    }

    // Keyed by exact path. The startup test finds "/nowhere.txt" here only because the module
    // trims the spaces around the configured name.
    std::map<QString, std::string> files;
    bool unreadable = false;
    std::optional<QString> chosen;
    QString dialogTitle, shownFile, shownStatus;
    Color shownColour;
};

// Members are built in declaration order, so settings and files exist before module is built. The
// one fake serves as both the reader and the host.
class AutoCompleteLibraryTest : public ::testing::Test {
protected:
    // Lines joined with CR, each ended by one.
    static std::string crLines(std::initializer_list<const char*> lines)
    {
        std::string text;
        for (const char* line : lines)
            text += std::string(line) + "\r";
        return text;
    }
    // The colour is filled by the call but thrown away here.
    QString status() const
    {
        Color colour;
        return module.pGetStatusText(colour);
    }
    Color statusColour() const
    {
        Color colour;
        module.pGetStatusText(colour);
        return colour;
    }
    // Loads text as a file chosen in the preferences window.
    int loadFromDialog(const std::string& text)
    {
        files.files[QStringLiteral("/lib.txt")] = text;
        files.chosen = QStringLiteral("/lib.txt");
        return module.pLoadFileFromDialog();
    }

    AutoCompleteSettings settings;
    FakeLibraryFiles files;
    modAutoComplete module{settings, files, files};
};

TEST_F(AutoCompleteLibraryTest, BuiltInDataHoldsItsStatedCounts)
{
    const std::string data = modAutoComplete::builtInData();
    EXPECT_EQ(data.size(), 5580u);
    EXPECT_EQ(std::count(data.begin(), data.end(), '\r'), 187);
    EXPECT_EQ(data.find("\n"), std::string::npos);
    EXPECT_NE(data.find("Pearson\x92s correlation"), std::string::npos)
        << "the right quotation mark is one byte of the code page";

    // With the settings as constructed, the startup load takes the built-in data.
    module.pLoadAtStartup();
    EXPECT_EQ(status(),
              "Embedded Data Used  Lines=187  Libs=6  Funcs=52  InfoLines=83");
    EXPECT_EQ(statusColour(), Color(0x00A000));
    // These add up to 52, the Funcs count in the status above.
    const int perLibrary[] = {21, 10, 4, 9, 2, 6};
    const char* names[] = {"math", "plt", "np", "random", "time", "statistics"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(names[i]);
        // Library numbers start at 1, so library(1) is math.
        const AutoCompleteLibrary* lib = module.table().library(i + 1);
        EXPECT_EQ(lib->Name, names[i]);
        EXPECT_EQ(lib->FuncCnt, perLibrary[i]);
        EXPECT_EQ(lib->ImportLine.rfind("import ", 0), 0u) << lib->ImportLine;
        // Each info line is lower-cased before the search, so "Import" in any case fails the
        // check.
        for (int e = 0; e < lib->FuncCnt; ++e) {
            const std::string& info = lib->Info[std::size_t(e)];
            EXPECT_EQ(QString::fromLatin1(info.c_str()).toLower().indexOf("import"), -1) << info;
        }
    }
}

TEST_F(AutoCompleteLibraryTest, MathListShowsImportLineEntriesAndInfo)
{
    module.pLoadAtStartup();
    // The 1-based number found becomes the current library, and the pGetLib calls that follow read
    // from it.
    EXPECT_EQ(module.pFindLibrary("math"), 1);
    EXPECT_EQ(module.pGetLibImportLine(), "import math");
    EXPECT_EQ(module.pGetLibFuncCnt(), 21);
    // False gives the whole listed line; true gives the text accepted into the document.
    EXPECT_EQ(module.pGetLibFunc(0, false), ".sin(x)     sine of x (radians)");
    EXPECT_EQ(module.pGetLibFunc(0, true), "sin(");
    EXPECT_EQ(module.pGetLibFuncInfo(0),
              "Aliens from other planets would know radians.\r\n"
              "Degrees were developed by Babylonian astronomers.");
    EXPECT_EQ(module.pGetLibFunc(14, true), "sqrt(");
    // Math has 21 entries, so valid indices run from 0 to 20; 21 and -1 both give empty text.
    EXPECT_EQ(module.pGetLibFunc(21, false), "");
    EXPECT_EQ(module.pGetLibFunc(-1, true), "");
    EXPECT_EQ(module.pGetLibFuncInfo(12), "") << "log2 has no info lines";
}

TEST_F(AutoCompleteLibraryTest, MathConstantsAreOfferedWithoutParentheses)
{
    // math.pi() raises TypeError: the constants are accepted as math.pi and math.e.
    module.pLoadAtStartup();
    module.pFindLibrary("math");
    struct Case {
        int index;
        const char* entry;
        const char* accepted;
        const char* info;
    } cases[] = {
        {7, ".pi         returns PI (3.14159265359...)", "pi",
         "Named after the Italian mathematician Pythagorelli."},
        {13, ".e          returns Euler's number (2.718281828459...)", "e",
         "Aliens from other planets would know base e."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accepted);
        EXPECT_EQ(module.pGetLibFunc(c.index, false), c.entry);
        EXPECT_EQ(module.pGetLibFunc(c.index, true), c.accepted);
        EXPECT_EQ(module.pGetLibFuncInfo(c.index), c.info);
    }
}

TEST_F(AutoCompleteLibraryTest, TheAcceptedNameStopsAtItsCallOrItsDescription)
{
    // The accepted name ends at the first space, tab or "(" after the full stop, and keeps the "("
    // only when it comes first. So ".array([0, 1])" gives "array(", ".mean (list)" gives "mean",
    // and ".tau" gives "tau".
    loadFromDialog(crLines({"[lib]", ".sin(x)  sine (radians)", ".pi  the constant (3.14)",
                            ".tau", ".inf\tinfinity", ".array([0, 1])", ".mean (list)"}));
    module.pFindLibrary("lib");
    const char* accepted[] = {"sin(", "pi", "tau", "inf", "array(", "mean"};
    ASSERT_EQ(module.pGetLibFuncCnt(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(module.pGetLibFunc(i, true), accepted[i]);
    }
}

TEST_F(AutoCompleteLibraryTest, FindLibraryTakesTheNameBeforeTheFirstFullStop)
{
    // Two headers match "math" without regard to case: "[math]" is library 1 and "[Math]" is
    // library 3.
    loadFromDialog(crLines({"[math]", ".a(", "[plt]", ".b(", "[Math]", ".c("}));
    struct Case {
        const char* word;
        int result;
    } cases[] = {
        {"MATH.floor", 3}, {"  plt  ", 2}, {"numpy", 0}, {"math.", 3}, {".math", 0},
    };
    // The last matching header wins, so "MATH.floor" and "math." both give 3. ".math" has nothing
    // before its full stop and gives 0. A result of 0 also becomes the current library.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(module.pFindLibrary(c.word), c.result);
        EXPECT_EQ(module.currentLibrary(), c.result);
    }
    module.pFindLibrary("plt");
    // Only an all-blank word gives -1, and it leaves the current library alone.
    EXPECT_EQ(module.pFindLibrary("   "), -1);
    EXPECT_EQ(module.currentLibrary(), 2) << "a blank word keeps the current library";
}

TEST_F(AutoCompleteLibraryTest, OddAndBrokenFilesParseAsTheFormatSays)
{
    const std::string ten(9, ' ');
    struct Case {
        const char* name;
        std::string text;
        const char* status;
    } cases[] = {
        {"LF line ends only", "[math]\n.sin(\nsine\n",
         "File Read At Setup  Lines=003  Libs=1  Funcs=1  InfoLines=01"},
        {"CR LF, LF and CR mixed", "[math]\r\n.sin(\nsine\r\n\n.cos(\r",
         "File Read At Setup  Lines=005  Libs=1  Funcs=2  InfoLines=01"},
        {"ten comment lines before the header",
         crLines({"#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "[math]", ".sin("}),
         "File Errors At Setup  Library Not Found"},
        {"nine comment lines and an empty tenth",
         crLines({"#", "#", "#", "#", "#", "#", "#", "#", "#", "", "[math]", ".sin("}),
         "File Read At Setup  Lines=012  Libs=1  Funcs=1  InfoLines=00"},
        {"headers but no entry by the tenth line",
         crLines({"[a]", "[b]", "x", "x", "x", "x", "x", "x", "x", "x", ".late("}),
         "File Errors At Setup  Function Not Found"},
        {"a last line without CR", crLines({"[math]", ".sin("}) + ".cos(",
         "File Read At Setup  Lines=002  Libs=1  Funcs=1  InfoLines=00"},
        {"CR LF line ends", "[math]\r\n.sin(\r\nsine\r\n",
         "File Read At Setup  Lines=003  Libs=1  Funcs=1  InfoLines=01"},
    };
    // A CR LF pair counts as one line end, and an empty line between two LFs counts as a line (5
    // in the mixed case). A last line without CR is not counted. Nine comments plus an empty line
    // still reach the header, but ten comments do not. ".late(" on the eleventh line comes too
    // late. Dialog loads report "At Setup".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadFromDialog(c.text);
        EXPECT_EQ(status(), c.status);
    }
}

TEST_F(AutoCompleteLibraryTest, InfoLinesNeverLandOnTheWrongEntry)
{
    // Info before a library's first entry, and after an entry past the 32nd, belongs to no entry.
    std::string text = crLines({"[lib]", "import lib", "stray info", ".f0(", "info of f0"});
    // i runs from 1 to 33, so with f0 the library has 34 entries. Only f0 to f31 are kept.
    for (int i = 1; i < 34; ++i)
        text += ".f" + std::to_string(i) + "(\rinfo of f" + std::to_string(i) + "\r";
    text += crLines({"[next]", "orphan", ".g(", "info of g"});
    loadFromDialog(text);
    const AutoCompleteLibrary* lib = module.table().library(1);
    EXPECT_EQ(lib->FuncCnt, 32);
    EXPECT_EQ(lib->Info[0], "info of f0");
    EXPECT_EQ(lib->Info[31], "info of f31") << "lines of the ignored 33rd entry are dropped";
    EXPECT_EQ(module.table().library(2)->Info[0], "info of g");
    // 32 kept info lines plus the one for g. "import lib" is the import line, and "stray info" and
    // "orphan" are dropped.
    EXPECT_EQ(module.table().infoLines(), 33);
}

TEST_F(AutoCompleteLibraryTest, NamesImportLinesAndLimits)
{
    // "This is important" becomes library 1's import line even though it does not begin with
    // "import ". Library 2's header "[m[at]h]" is still found as "math".
    std::string text = crLines({"[ math ]", ".a(", "This is important", "[m[at]h]",
                                "import math", ".sqrt(x)", ".pi  the constant"});
    text += std::string(120, 'x') + "\r";
    // Headers lib3 to lib17 would bring the total to 17 libraries, so ".never(" is never reached.
    for (int i = 3; i <= 17; ++i)
        text += "[lib" + std::to_string(i) + "]\r";
    text += ".never(\r";
    loadFromDialog(text);
    EXPECT_EQ(module.table().library(1)->Name, " math ");
    EXPECT_EQ(module.table().library(1)->ImportLine, "This is important");
    EXPECT_EQ(module.pFindLibrary("math"), 2);
    EXPECT_EQ(module.pGetLibFunc(1, true), "pi") << "a constant: its name alone";
    EXPECT_EQ(module.pGetLibFuncInfo(1), std::string(100, 'x')) << "a line keeps 100 bytes";
    EXPECT_EQ(module.table().count(), 16) << "a 17th header ends the parse";
    // Stopping at the library limit is not a parse error.
    EXPECT_EQ(module.error(), AutoCompleteError::NoErrors);
}

TEST_F(AutoCompleteLibraryTest, SecondLoadLeavesNothingOfTheFirst)
{
    // Statistics, library 6, stays current after the next load, even though the new table holds
    // only one library.
    module.pLoadAtStartup();
    module.pFindLibrary("statistics");
    loadFromDialog(crLines({"[math]", ".only("}));
    EXPECT_EQ(module.table().count(), 1);
    EXPECT_EQ(module.pGetLibImportLine(), "") << "library 6 is empty now";
    // Asked about a library that no longer exists, the calls give empty text and -1.
    EXPECT_EQ(module.pGetLibFuncCnt(), -1);
    module.pFindLibrary("math");
    EXPECT_EQ(module.pGetLibImportLine(), "");
    EXPECT_EQ(module.pGetLibFuncInfo(0), "");
}

TEST_F(AutoCompleteLibraryTest, StartupLoadReportsAMissingFileAsMissing)
{
    // The configured name has spaces around it, which the load must trim before the path matches a
    // held file.
    settings.UseFile = true;
    settings.File = QStringLiteral("  /nowhere.txt ");
    module.pLoadAtStartup();
    EXPECT_EQ(status(), "File Errors At Startup  File Not Found");
    // Errors are shown in a different colour from the one for the built-in load.
    EXPECT_EQ(statusColour(), Color(0x0000A0));
    EXPECT_EQ(module.table().count(), 0) << "no fall-back to the built-in data";
    EXPECT_EQ(module.pFindLibrary("math"), 0);

    // The same settings now find the file. Setting unreadable then turns the same path into a read
    // error.
    files.files[QStringLiteral("/nowhere.txt")] = crLines({"[math]", ".sin("});
    module.pLoadAtStartup();
    EXPECT_EQ(status(), "File Read At Startup  Lines=002  Libs=1  Funcs=1  InfoLines=00");
    files.unreadable = true;
    module.pLoadAtStartup();
    EXPECT_EQ(status(), "File Errors At Startup  File Read Error");
}

TEST_F(AutoCompleteLibraryTest, DialogLoadTellsThePreferencesAndKeepsTheTableOnAFailedRead)
{
    files.chosen.reset();
    // A cancelled dialog returns -1 without passing any file name to the preferences window.
    EXPECT_EQ(module.pLoadFileFromDialog(), -1);
    EXPECT_EQ(files.dialogTitle,
              "Open AutoComplete File in /home/qv Text File (*.txt)|*.txt");
    EXPECT_EQ(files.shownFile, "") << "a cancelled dialog changes nothing";

    module.pLoadAtStartup();
    files.chosen = QStringLiteral("/gone.txt");
    // A missing chosen file still has its name shown, and its error is reported "At Setup".
    EXPECT_EQ(module.pLoadFileFromDialog(), -1);
    EXPECT_EQ(files.shownFile, "/gone.txt");
    EXPECT_EQ(files.shownStatus, "File Errors At Setup  File Not Found");
    EXPECT_EQ(files.shownColour, Color(0x0000A0));
    EXPECT_EQ(module.pFindLibrary("plt"), 2) << "the table keeps what it held";

    // The file is read, so the call returns 0 rather than -1, yet its ten comment lines give
    // Library Not Found.
    EXPECT_EQ(loadFromDialog(crLines({"#", "#", "#", "#", "#", "#", "#", "#", "#", "#"})), 0)
        << "a parse error is no read failure";
    EXPECT_EQ(files.shownStatus, "File Errors At Setup  Library Not Found");
}

TEST(DiskLibraryFileReaderTest, SizeLimitsOfTheFile)
{
    QTemporaryDir dir;
    AutoCompleteSettings settings;
    settings.UseFile = true;
    DiskLibraryFileReader disk;
    // The host is the base type itself, so this test checks the status through pGetStatusText
    // alone.
    AutoCompleteHost host;
    modAutoComplete module(settings, disk, host);
    const std::string line = "[math]\r.sin(\r";
    struct Case {
        qint64 size;
        const char* status;
    } cases[] = {
        {0, "File Errors At Startup  File Too Long"},
        {100000, "File Read At Startup  Lines=002  Libs=1  Funcs=1  InfoLines=00"},
        {100001, "File Errors At Startup  File Too Long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const QString path = dir.filePath(QString::number(c.size));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A size of 0 writes an empty file. Other sizes write the two CR lines padded with spaces
        // to exactly that size. The spaces form a last line without CR and add no line, so Lines
        // stays at 002.
        std::string bytes = c.size ? line : std::string();
        bytes.resize(std::size_t(c.size), ' ');
        file.write(bytes.data(), qint64(bytes.size()));
        file.close();
        settings.File = path;
        module.pLoadAtStartup();
        Color colour;
        EXPECT_EQ(module.pGetStatusText(colour), c.status);
    }
    // A folder path is reported as a read error.
    settings.File = dir.path();
    module.pLoadAtStartup();
    Color colour;
    EXPECT_EQ(module.pGetStatusText(colour), "File Errors At Startup  File Read Error")
        << "a folder is not read";
}

} // namespace
