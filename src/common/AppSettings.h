// The settings record: one field per key of "QVCoder.ini", grouped by section.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

// One bit per settings section; bits are combined, so this is a plain enum. Bits 8, 16 and
// 0x10000 belong to no section.
enum IniSectionMask : std::int32_t {
    isecGENERAL = 1,
    isecSTARTUP = 2,
    isecSOUND = 4,
    isecSUPER_ADVANCED_FEATURE = 32,
    isecCOM = 64,
    isecEDITOR = 128,
    isecSERIAL_MONITOR = 256,
    isecTERMINAL = 512,
    isecCIRCUIT_PYTHON = 1024,
    isecCLIPBOARDS = 2048,
    isecOUTLINE = 4096,
    isecRECENT_FILES = 8192,
    isecAUTO_COMPLETE = 16384,
    isecBACKUPS = 32768,
    isecFILE_EXPLORER = 0x20000,
    isecAUTO_SAVE = 0x40000,
    isecCUSTOM_COLOR_SCHEME_1 = 0x80000,
    isecCUSTOM_COLOR_SCHEME_2 = 0x100000,
    isecCUSTOM_COLOR_SCHEME_3 = 0x200000,
};

// Every section at once.
constexpr std::int32_t kIniAllSections = 0x7FFFFFFF;

// The run mode the apply step derives from [Circuit Python] Enabled.
enum class BoardMode : std::int32_t { bmPYTHON = 0, bmCIRCUIT_PYTHON = 1 };

// One custom colour scheme ([Custom Color Scheme n]). The colours are texts of a number sign and
// six hex digits, in the order of the editor's colours; the editor converts them after a read.
struct CustomColorScheme {
    bool Set = false; // the scheme has been set up; the other keys exist only while it is set
    QString Name;     // shown in the scheme list
    QString Background;
    QString Normal;
    QString Comment;
    QString Keyword;
    QString Function;
    QString String;
    QString Operator;
    QString Bracket;
    QString Number;
    QString Selected;
    QString SelectedBack;
};

struct GeneralSettings {
    QString ProgVer = "2.001"; // stored only
    QString WriteDate;         // the date of the file's first write; stored only
    bool AutoReload = false;   // read the file again after it changed on disk
    int AutoReloadPer = 4;     // seconds between two checks of the file, 1..10
    int WriteDelayMs = 500;    // nothing uses it
    QString PythonPath;        // the interpreter
    QString OptionsOveride;    // interpreter options
    int DocNumMax = 10;        // most documents open at once, 3..15
    int LineLenMax = 100;      // longest line in characters, 80..200
    int NumberBase = 10;       // nothing uses it
};

struct StartupSettings {
    bool Fast = false; // no about box at start
};

struct EditorSettings {
    int ColorScheme = 0;        // current colour scheme number
    int TabExpand = 4;          // spaces per tab, 1..4
    bool AutoEnclosure = false; // close brackets automatically
    bool AutoQuote = false;     // close quotes automatically
    bool AutoIndent = false;    // indent new lines
    bool MultiLineComment = true;
    int BfrSize = 30;           // never written; nothing uses it
    QString Progress;           // the health value as decimal text; empty: the health code's own
    int ErrorHandling = 0;      // 0 allow fixing the code, 1 start over
};

struct AutoSaveSettings {
    bool SaveOnRun = true;
    int TimedSave = 0; // 0 never
};

struct AutoCompleteSettings {
    bool Enabled = true;
    bool RightClickInfo = true; // library information on right click
    int Delay = 3;              // pop-up delay in steps of 200 ms
    bool UseFile = false;       // load the library from File instead of the built-in data
    QString File;               // the library file
};

struct SuperAdvancedFeatureSettings {
    int Inactivity = 4; // idle time before a screen effect: 10 s, 30 s, 1, 2, 5, 10, 30, 60 min
    int Mode = 0;       // idle effect: 0 Digital Rain, 1 Bouncy House, 2 Mosh Pit
};

struct SoundSettings {
    int Mode = 2; // key sound: 0 none, 1 every key, 2 deletes and cuts only
};

struct TerminalSettings {
    bool ClearOnRun = true;
    bool Shown = false; // nothing uses it
    int PosX = 0;
    int PosY = 0;
    int Width = 0;
    int Height = 0;
    int Docking = 1; // 0 not docked, 1 right of the editor, 2 under the editor
};

struct RecentFilesSettings {
    std::array<QString, 10> File; // File[0] is the key File1, the newest
};

struct ClipboardsSettings {
    int Fontsize = 9;
    int PosX = 100;
    int PosY = 50;
    int Width = 300;
    int Height = 400;
    bool Clpbrd1_Append = true;
    bool Clpbrd2_Append = true;
    bool Clpbrd3_Append = true;
    int Clpbrd1_ColorOpt = 0;
    int Clpbrd2_ColorOpt = 1;
    int Clpbrd3_ColorOpt = 2;
};

struct OutlineSettings {
    int Fontsize = 9;
    int PosX = 100;
    int PosY = 50;
    int Width = 300;
    int Height = 400;
    int ColorOpt = 0;
};

struct FileExplorerSettings {
    int Fontsize = 9;
    int PosX = 100;
    int PosY = 50;
    int Width = 400;
    int Height = 500;
    int SplitPercent = 30;
    bool ShowFileAge = true;
    bool SortByDate = true;
    QString FileTypeList = "n,y,n,n,n";
    bool UseExtensions = false;
    QString TypeExtensions = "py,txt";
};

struct BackupsSettings {
    bool AutoSave = false;
    int AutoSaveMins = 5;
    int FileNum = 5;
};

struct ComSettings {
    int ComLast = 0;       // number of the last opened port
    bool DTREnable = true; // DTR line enabled on the open port
    int QueueIn = 0;       // never written; 0: the port layer's own size
    int QueueOut = 0;      // never written; 0: the port layer's own size
    int EnumCnt = 0;       // never written; below 1 the ports are enumerated
    int LastHnd = 0;       // stored only: a handle of an earlier run means nothing now
};

// The serial monitor checks these ranges itself (modIniFileQV::pIniFile_Clamp).
struct SerialMonitorSettings {
    int ComPort = -1;
    int BaudRate = -1;
    int Layout = -1;
    int DataFormat = -1;
    int RxMsgTerm = -1;
    int TimeStamp = -1;
    int TxMsgTerm = -1;
    bool TxSendOnEnter = true;
    int TxMsgTrans = -1;
    int RxColors = -1;
    int TxColors = -1;
    bool Loopback = false;
};

struct CircuitPythonSettings {
    bool Enabled = false; // board mode
    QString Drive = "D";  // a path beginning with "/" is the board's root folder
    int Baud = 115200;    // 9600 or 115200 after the apply step
};

// The one settings record. modIniFileQV fills it; every subsystem reads and writes its own fields
// in place and then asks modIniFileQV::pIniFile_SaveSections to write that field's section.
// The initial values here are the keys' defaults; the descriptor table sets them again.
struct AppSettings {
    GeneralSettings General;
    StartupSettings Startup;
    EditorSettings Editor;
    AutoSaveSettings AutoSave;
    AutoCompleteSettings AutoComplete;
    SuperAdvancedFeatureSettings SuperAdvancedFeature;
    SoundSettings Sound;
    TerminalSettings Terminal;
    RecentFilesSettings RecentFiles;
    ClipboardsSettings Clipboards;
    OutlineSettings Outline;
    FileExplorerSettings FileExplorer;
    std::array<CustomColorScheme, 3> CustomColorSchemes; // [Custom Color Scheme 1] to 3
    BackupsSettings Backups;
    ComSettings Com;
    SerialMonitorSettings SerialMonitor;
    CircuitPythonSettings CircuitPython;

    ::BoardMode BoardMode = ::BoardMode::bmPYTHON; // set by the apply step and the preferences
    QString DataFolderIni; // a data folder chosen by the user; never stored
};
