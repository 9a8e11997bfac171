// Reading the settings file: clamps, defaults, y/n, quotes, trimming, and bad input.
#include "fakes/FakeIniHost.h"
#include "fakes/Unprivileged.h"
#include "platform/ProfileFile.h"
#include "shell/settings/IniKeyTable.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <random>
#include <unistd.h>

namespace {

// Drives the settings reader end to end. Each test writes bytes into a FakeIniHost's settings
// file, runs AppStartup, and then checks one of three things: the AppSettings fields, the board
// modes the host recorded, or what a later section save did to the file. The table test pairs each
// file text with a field getter and the text that field must read as. Other tests cover line ends,
// repeated sections, over-long and binary input, unreadable files, custom colour schemes and
// randomized files. The last group checks AppStartup being entered again from inside its own apply
// hook.
struct ReadCase {
    const char* fileText; // written with LF line ends
    std::function<QString(const AppSettings&)> field;
    QString expected;
};

// Getters return text, so int and bool fields can share one QString expected column; yn turns true
// into "y" and false into "n".
QString num(int value) { return QString::number(value); }
QString yn(bool value) { return value ? "y" : "n"; }

TEST(IniFileRead, FileTextsAndTheValuesTheyReadAs)
{
    auto docNumMax = [](const AppSettings& s) { return num(s.General.DocNumMax); };
    // The y/n rows show that a flag is not read from its first letter alone: Fast reads "any" as y
    // but "1" as n, and MultiLineComment reads "0" as y but "none" as n.
    auto fast = [](const AppSettings& s) { return yn(s.Startup.Fast); };
    // PythonPath rows: surrounding spaces are trimmed, and double quotes are dropped even when the
    // closing one is missing. Single quotes stay, and a non-ASCII UTF-8 path comes back as the
    // same text.
    auto python = [](const AppSettings& s) { return s.General.PythonPath; };
    // Drive handles blanks differently from PythonPath: a blank value gives its default "D", while
    // a quoted empty string gives an empty drive.
    auto drive = [](const AppSettings& s) { return s.CircuitPython.Drive; };
    // DocNumMax rows pin its range and rounding. 99 clamps down to 15 and 1 clamps up to 3.
    // Non-decimal text, an empty value or a number too big for 32 bits reads as the default 10
    // instead of being clamped. Fractions round half to even: 12.5 gives 12, 13.5 gives 14, and
    // 12.51 gives 13.
    const ReadCase cases[] = {
        {"[General]\nDocNumMax=99\n", docNumMax, "15"},
        {"[General]\nDocNumMax=1\n", docNumMax, "3"},
        {"[General]\nDocNumMax=abc\n", docNumMax, "10"},
        {"[General]\nDocNumMax=12.5\n", docNumMax, "12"},
        {"[General]\nDocNumMax=13.5\n", docNumMax, "14"},
        {"[General]\nDocNumMax=12.51\n", docNumMax, "13"},
        {"[General]\nDocNumMax=\n", docNumMax, "10"},
        {"[General]\nDocNumMax=  7  \n", docNumMax, "7"},
        {"[General]\nDocNumMax=\"7\"\n", docNumMax, "7"},
        {"[General]\nDocNumMax=7x\n", docNumMax, "10"},
        {"[General]\nDocNumMax=&H0C\n", docNumMax, "10"}, // decimal only
        {"[General]\nDocNumMax=1e1\n", docNumMax, "10"},
        {"[General]\nDocNumMax=99999999999\n", docNumMax, "10"}, // beyond 32 bits: default
        {"[general]\ndocnummax=4\n", docNumMax, "4"},            // names ignore case
        {"[General]\nAutoReloadPer=0\n",
         [](const AppSettings& s) { return num(s.General.AutoReloadPer); }, "1"},
        {"[General]\nLineLenMax=50\n",
         [](const AppSettings& s) { return num(s.General.LineLenMax); }, "80"},
        {"[Terminal]\nPosX=-50\n", [](const AppSettings& s) { return num(s.Terminal.PosX); },
         "-50"},
        {"[Serial Monitor]\nBaudRate=-7\n",
         [](const AppSettings& s) { return num(s.SerialMonitor.BaudRate); }, "-7"},
        {"[Circuit Python]\nBaud=57600\n",
         [](const AppSettings& s) { return num(s.CircuitPython.Baud); }, "115200"},
        {"[Circuit Python]\nBaud=9600\n",
         [](const AppSettings& s) { return num(s.CircuitPython.Baud); }, "9600"},
        {"[Startup]\nFast=Yes\n", fast, "y"},
        {"[Startup]\nFast=yes\n", fast, "y"},
        {"[Startup]\nFast=y\n", fast, "y"},
        {"[Startup]\nFast=any\n", fast, "y"},
        {"[Startup]\nFast=No\n", fast, "n"},
        {"[Startup]\nFast=1\n", fast, "n"},
        {"[Editor]\nMultiLineComment=0\n",
         [](const AppSettings& s) { return yn(s.Editor.MultiLineComment); }, "y"},
        {"[Editor]\nMultiLineComment=none\n",
         [](const AppSettings& s) { return yn(s.Editor.MultiLineComment); }, "n"},
        {"[General]\nPythonPath=\"/usr/bin/python3\"\n", python, "/usr/bin/python3"},
        {"[General]\nPythonPath=\"/usr/bin/python3\n", python, "/usr/bin/python3"},
        {"[General]\nPythonPath=  /a b/python3  \n", python, "/a b/python3"},
        {"[General]\nPythonPath='/x'\n", python, "'/x'"}, // single quotes are kept
        {"[General]\nPythonPath= \n", python, ""},
        {"[General]\nPythonPath=/home/j\xC3\xBCrgen/py\n", python,
         QString::fromUtf8("/home/j\xC3\xBCrgen/py")},
        {"[Circuit Python]\nDrive= \n", drive, "D"},
        {"[Circuit Python]\nDrive=\"\"\n", drive, ""},
        {"[Circuit Python]\nDrive=/media/u/CIRCUITPY\n", drive, "/media/u/CIRCUITPY"},
        {"[General]\nWriteDate=Jan01,2020 10:00a\n",
         [](const AppSettings& s) { return s.General.WriteDate; }, "Jan01,2020 10:00a"},
    };
    // A new host for each row keeps one file's values out of the next. Each row's LF text goes
    // through crlf before it is written, and SCOPED_TRACE prints the text of any failing row.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.fileText);
        FakeIniHost host;
        host.writeFile(crlf(c.fileText));
        host.ini->AppStartup();
        EXPECT_EQ(c.field(host.settings()), c.expected);
    }
}

TEST(IniFileRead, BoardModeFollowsCircuitPythonEnabled)
{
    FakeIniHost host;
    host.writeFile("[Circuit Python]\r\nEnabled=y\r\n");
    host.ini->AppStartup();
    EXPECT_EQ(host.settings().BoardMode, BoardMode::bmCIRCUIT_PYTHON);
    // Applied after the defaults pass and again after the read pass.
    EXPECT_EQ(host.updateModes,
              (std::vector<BoardMode>{BoardMode::bmPYTHON, BoardMode::bmCIRCUIT_PYTHON}));
    // One start-up must count exactly one scheme conversion.
    EXPECT_EQ(host.schemeConversions, 1);
}

TEST(IniFileRead, UnwrittenKeysAreStillRead)
{
    FakeIniHost host;
    // BfrSize=500 comes back clamped to 100 and QueueIn=4096 comes back unchanged, so both keys
    // are read from the file.
    host.writeFile("[Editor]\r\nBfrSize=500\r\n[Com]\r\nQueueIn=4096\r\n");
    host.ini->AppStartup();
    EXPECT_EQ(host.settings().Editor.BfrSize, 100);
    EXPECT_EQ(host.settings().Com.QueueIn, 4096);
}

TEST(IniFileRead, LineEndsOfEveryKindAndNoFinalLineEnd)
{
    // The texts cover CRLF, bare LF, bare CR, and mixed sequences such as LF CR and CR CR LF. The
    // first two stop right after "120" with no line end, so the last key must still be read.
    const QByteArray texts[] = {"[General]\r\nDocNumMax=5\r\nLineLenMax=120",
                                "[General]\nDocNumMax=5\nLineLenMax=120",
                                "[General]\rDocNumMax=5\rLineLenMax=120\r",
                                "[General]\n\rDocNumMax=5\r\r\nLineLenMax=120\n"};
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.toStdString());
        FakeIniHost host;
        host.writeFile(text);
        host.ini->AppStartup();
        EXPECT_EQ(host.settings().General.DocNumMax, 5);
        EXPECT_EQ(host.settings().General.LineLenMax, 120);
    }
}

TEST(IniFileRead, RepeatedSectionsAndKeysTakeTheFirst)
{
    FakeIniHost host;
    // [GENERAL] matches [General] because names ignore case, so the second block is a repeat and
    // none of its keys count. DocNumMax stays 5, the first of its three values. LineLenMax keeps
    // its default 100 even though only the repeat sets it. The [Editor] block between the two is
    // still read.
    host.writeFile(crlf("[General]\nDocNumMax=5\nDocNumMax=6\n[Editor]\nTabExpand=2\n"
                        "[GENERAL]\nDocNumMax=7\nLineLenMax=150\n"));
    host.ini->AppStartup();
    EXPECT_EQ(host.settings().General.DocNumMax, 5);
    EXPECT_EQ(host.settings().General.LineLenMax, 100) << "a key of a repeated section";
    EXPECT_EQ(host.settings().Editor.TabExpand, 2);
}

TEST(IniFileRead, OverLongValuesAreCutNotRefused)
{
    FakeIniHost host;
    const QByteArray longPath = "/" + QByteArray(5000, 'p');
    // PythonPath keeps just kIniValueMax characters of its 5000, while 5000 nines as DocNumMax
    // read as the default 10.
    host.writeFile("[General]\r\nPythonPath=" + longPath + "\r\nDocNumMax=" +
                   QByteArray(5000, '9') + "\r\n");
    host.ini->AppStartup();
    EXPECT_EQ(host.settings().General.PythonPath.size(), kIniValueMax);
    EXPECT_EQ(host.settings().General.DocNumMax, 10);
}

TEST(IniFileRead, BinaryBytesGiveDefaults)
{
    FakeIniHost host;
    static const char raw[] = "\x00\xFF\xFE[General]\x00\r\nDocNumMax=\x01\x02\r\n";
    // sizeof raw - 1 keeps the embedded NULs and drops only the literal's terminator; a QByteArray
    // built from the C string would stop at the first NUL. Every byte value from 0 to 255 is then
    // appended.
    QByteArray bytes(raw, sizeof raw - 1);
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    host.writeFile(bytes);
    host.ini->AppStartup();
    EXPECT_EQ(host.settings().General.DocNumMax, 10);
    EXPECT_EQ(host.settings().Editor.TabExpand, 4);
}

TEST(IniFileRead, AFileThatCannotBeReadGivesDefaultsAndIsNeverWrittenOver)
{
    FakeIniHost host;
    // A folder by the file's name cannot be read, for every user including root.
    ASSERT_TRUE(QDir().mkpath(host.path()));
    // With a folder where the file should be, iniFileFound reports true and values stay at their
    // defaults. A section save returns -1, and the path is still a folder afterwards.
    host.ini->AppStartup();
    EXPECT_TRUE(host.ini->iniFileFound());
    EXPECT_EQ(host.settings().General.DocNumMax, 10);
    EXPECT_EQ(host.ini->pIniFile_SaveSections(isecGENERAL), -1);
    EXPECT_TRUE(QFileInfo(host.path()).isDir());
}

TEST(IniFileRead, AFileWithoutReadPermissionIsNeverWrittenOver)
{
    FakeIniHost host;
    const QByteArray text = "; mine\r\n[General]\r\nDocNumMax=5\r\n";
    host.writeFile(text);
    // Root reads every file, so the program runs as an ordinary user who may write the file and
    // its folder but not read it.
    QFile::setPermissions(host.path(), QFileDevice::WriteOwner | QFileDevice::WriteOther);
    // The home folder is opened to others so the unprivileged run can reach the file. The lambda's
    // string carries DocNumMax and the save's result back as "10 -1".
    openToOthers(host.home.path(), 0777);
    const std::string answer = runUnprivileged([&] {
        host.ini->AppStartup();
        return std::to_string(host.settings().General.DocNumMax) + ' ' +
               std::to_string(host.ini->pIniFile_SaveSections(isecGENERAL));
    });
    EXPECT_EQ(answer, "10 -1");
    // Read permission is restored only after the unprivileged run, so the test can read the bytes
    // back and see the comment line and the value untouched.
    QFile::setPermissions(host.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(host.fileBytes(), text);
}

TEST(IniFileRead, CustomSchemeKeysAreReadOnlyWhenTheFileSaysSet)
{
    FakeIniHost host;
    host.writeFile(crlf("[Custom Color Scheme 1]\nSet=y\nName=Mine\nKeyword=#00FF00\n"
                        "[Custom Color Scheme 2]\nSet=n\nName=Theirs\nKeyword=#123456\n"));
    // Index 1 is scheme 2, so these values are set before start-up and must survive because scheme
    // 2's block says Set=n.
    host.settings().CustomColorSchemes[1].Name = "kept";
    host.settings().CustomColorSchemes[1].Keyword = "#ABCDEF";
    host.ini->AppStartup();
    // Scheme 1 says Set=y: its listed keys are read, and the keys it leaves out take defaults.
    const CustomColorScheme& one = host.settings().CustomColorSchemes[0];
    EXPECT_TRUE(one.Set);
    EXPECT_EQ(one.Name, "Mine");
    EXPECT_EQ(one.Keyword, "#00FF00");
    EXPECT_EQ(one.Background, "#202020") << "a missing key of a set scheme";
    EXPECT_EQ(one.Normal, "#FFFFFF");
    EXPECT_EQ(one.SelectedBack, "#404040");
    const CustomColorScheme& two = host.settings().CustomColorSchemes[1];
    EXPECT_FALSE(two.Set);
    EXPECT_EQ(two.Name, "kept");
    EXPECT_EQ(two.Keyword, "#ABCDEF");
    // Scheme 3 is absent from the first file and keeps an empty name.
    EXPECT_EQ(host.settings().CustomColorSchemes[2].Name, "");

    // A second start-up on the same host, with scheme 3 set and no Name key, names it "Custom
    // Color Scheme 3".
    host.writeFile("[Custom Color Scheme 3]\r\nSet=y\r\n");
    host.ini->AppStartup();
    EXPECT_EQ(host.settings().CustomColorSchemes[2].Name, "Custom Color Scheme 3");
}

TEST(IniFileRead, AReadLongStartsFromTheFieldForAnEmptyValue)
{
    // An empty value reads as the field's current value, clamped: the defaults pass has just set
    // it, so it is the key's default.
    FakeIniHost host;
    host.writeFile("[Super Advanced Feature]\r\nInactivity=\r\n");
    host.ini->AppStartup();
    EXPECT_EQ(host.settings().SuperAdvancedFeature.Inactivity, 4);
}

TEST(IniFileRead, ClampHelperOfTheSerialMonitor)
{
    // The first argument picks the rule, and the range is 0 to 10 with default 3. With 1, an
    // out-of-range 20 becomes 3 while 7 stays. With 0, the field becomes 3 whatever it held. With
    // 2, the field is left alone, so 99 stays.
    int field = 20;
    modIniFileQV::pIniFile_Clamp(1, field, 0, 10, 3);
    EXPECT_EQ(field, 3);
    field = 7;
    modIniFileQV::pIniFile_Clamp(1, field, 0, 10, 3);
    EXPECT_EQ(field, 7);
    modIniFileQV::pIniFile_Clamp(0, field, 0, 10, 3);
    EXPECT_EQ(field, 3);
    field = 99;
    modIniFileQV::pIniFile_Clamp(2, field, 0, 10, 3);
    EXPECT_EQ(field, 99);
}

} // namespace

namespace {

// Random settings files built from real section and key names, garbage values, stray bytes and
// every kind of line end, cut at a random point.
QByteArray randomSettingsText(std::mt19937& random)
{
    const auto& keys = iniKeys();
    static const char* const values[] = {"", " ", "y", "n", "-1", "99999999999", "12.5", "\"",
                                         "abc", "\xFF\xFE", "7", "-2147483648", "1e9", "=="};
    // The empty end joins a line to the next, producing lines such as a header followed directly
    // by a key or by a stray byte.
    static const char* const ends[] = {"\r\n", "\n", "\r", "\r\r\n", ""};
    QByteArray text;
    const int lines = std::uniform_int_distribution<int>(0, 60)(random);
    for (int i = 0; i < lines; ++i) {
        // The key is picked before the switch, so a header always names a real section. Two of the
        // five choices write key=value, so most lines are keys.
        const IniKey& key = keys[random() % keys.size()];
        switch (random() % 5) {
        case 0:
            text += '[' + iniSection(key.section).name + ']';
            break;
        case 1:
            text += "; note " + QByteArray::number(int(random() % 100));
            break;
        case 2:
            text.append(char(random() % 256));
            break;
        default:
            text += key.key + '=' + values[random() % std::size(values)];
        }
        text += ends[random() % std::size(ends)];
    }
    // The cut can fall anywhere from 0 to the full size, so the file may be empty or end mid-line.
    text.truncate(qsizetype(random() % (text.size() + 1)));
    return text;
}

TEST(IniFileRead, RandomFilesReadWithinTheClampsAndSurviveASectionSave)
{
    // The fixed seed gives the same 300 files on every run, and the hex trace lets a failing file
    // be rebuilt byte for byte.
    std::mt19937 random(3107);
    for (int round = 0; round < 300; ++round) {
        const QByteArray text = randomSettingsText(random);
        SCOPED_TRACE(text.toHex().toStdString());
        FakeIniHost host;
        host.writeFile(text);
        host.ini->AppStartup();
        for (const IniKey& key : iniKeys()) {
            if (key.kind != IniKind::Long)
                continue;
            const int value = key.longField(host.settings());
            // A negative min or max is taken as no bound on that side.
            if (key.min >= 0) {
                ASSERT_GE(value, key.min) << key.key.toStdString();
            }
            if (key.max >= 0) {
                ASSERT_LE(value, key.max) << key.key.toStdString();
            }
        }
        // Every line the save did not write is still there, in its order.
        const IniSection& section = iniSections()[random() % iniSections().size()];
        ASSERT_EQ(host.ini->pIniFile_SaveSections(section.bit), 0);
        const ProfileFile before = ProfileFile::fromBytes(text);
        const ProfileFile after = ProfileFile::fromBytes(host.fileBytes());
        // Lines without '=' (headers, notes and stray bytes) must reappear in the saved file in
        // their old order. next only moves forward, so both presence and order are checked.
        std::size_t next = 0;
        for (const QByteArray& line : before.lines()) {
            if (line.contains('='))
                continue; // a key line may be one the save replaced
            while (next < after.lines().size() && after.lines()[next] != line)
                ++next;
            ASSERT_LT(next, after.lines().size()) << "lost: " << line.toHex().toStdString();
            ++next;
        }
    }
}

} // namespace

namespace {

TEST(IniFileRead, AStartUpRunInsideTheFirstApplyStepLeavesTheOuterOneWhole)
{
    // The first apply step loads the main window, whose load runs the whole start-up again.
    FakeIniHost host;
    host.writeFile(crlf("[General]\nAutoReload=y\nAutoReloadPer=3\nDocNumMax=5\n"
                        "[Circuit Python]\nEnabled=y\n"));
    bool mainWindowLoaded = false;
    IniApplyHooks hooks;
    hooks.pUpdateMode = [&](BoardMode mode) {
        host.updateModes.push_back(mode);
        // The flag makes only the first hook call run the inner start-up; without it the inner run
        // would call the hook again and recurse without end.
        if (!mainWindowLoaded) {
            mainWindowLoaded = true;
            host.ini->AppStartup();
        }
    };
    host.ini->setApplyHooks(hooks);
    host.ini->AppStartup();
    // After the inner run, the outer one still holds the file's values: DocNumMax 5, Circuit
    // Python mode, and the reload timer armed, with AutoReloadPer=3 giving a limit of 30.
    EXPECT_EQ(host.settings().General.DocNumMax, 5);
    EXPECT_EQ(host.settings().BoardMode, BoardMode::bmCIRCUIT_PYTHON);
    EXPECT_TRUE(host.ini->timerArmed());
    EXPECT_EQ(host.ini->timerLimit(), 30);
    // Outer defaults; inner defaults and read; outer read.
    EXPECT_EQ(host.updateModes,
              (std::vector<BoardMode>{BoardMode::bmPYTHON, BoardMode::bmPYTHON,
                                      BoardMode::bmCIRCUIT_PYTHON, BoardMode::bmCIRCUIT_PYTHON}));
}

TEST(IniFileRead, ViewFileOpensTheFileOnceItExists)
{
    FakeIniHost host;
    QStringList opened;
    IniApplyHooks hooks;
    hooks.openTextFile = [&](const QString& path) { opened << path; };
    host.ini->setApplyHooks(hooks);
    host.ini->AppStartup();
    // Viewing opens nothing while the file is missing. Once pIniFile_CreateIfMissing has made it,
    // the next view passes its path to openTextFile.
    host.ini->pIniFile_ViewFile();
    EXPECT_TRUE(opened.isEmpty());
    host.ini->pIniFile_CreateIfMissing();
    host.ini->pIniFile_ViewFile();
    EXPECT_EQ(opened, QStringList{host.path()}) << "right after creation, before any request";
}

} // namespace
