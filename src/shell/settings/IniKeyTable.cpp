// The descriptor table of "QVCoder.ini".
#include "shell/settings/IniKeyTable.h"

#include <cassert>

namespace {

using LongAccess = std::function<int&(AppSettings&)>;
using YesNoAccess = std::function<bool&(AppSettings&)>;
using TextAccess = std::function<QString&(AppSettings&)>;

// The field of a settings path, e.g. FIELD(General.DocNumMax).
#define FIELD(path) [](AppSettings& s) -> auto& { return s.path; }

// Fills only the Long fields of a descriptor. The text and yes/no fields stay at their defaults.
// Calls that give no range leave min and max at -1, and written is true unless a call passes
// false.
IniKey longKey(std::int32_t section, const char* key, LongAccess field, int fallback,
               int min = -1, int max = -1, bool written = true)
{
    IniKey k;
    k.section = section;
    k.key = key;
    k.kind = IniKind::Long;
    k.longField = std::move(field);
    k.longDefault = fallback;
    k.min = min;
    k.max = max;
    k.written = written;
    return k;
}

// A yes/no descriptor with its fallback. Range and written keep IniKey's own defaults.
IniKey yesNoKey(std::int32_t section, const char* key, YesNoAccess field, bool fallback)
{
    IniKey k;
    k.section = section;
    k.key = key;
    k.kind = IniKind::YesNo;
    k.yesNoField = std::move(field);
    k.yesNoDefault = fallback;
    return k;
}

// The fallback text is converted from UTF-8 once, when the table is built. from stays Fixed unless
// a call asks for another source of the default.
IniKey textKey(std::int32_t section, const char* key, TextAccess field, const char* fallback,
               IniTextDefault from = IniTextDefault::Fixed)
{
    IniKey k;
    k.section = section;
    k.key = key;
    k.kind = IniKind::Text;
    k.textField = std::move(field);
    k.textDefault = QString::fromUtf8(fallback);
    k.textDefaultFrom = from;
    return k;
}

void addGeneral(std::vector<IniKey>& t)
{
    const auto s = isecGENERAL;
    t.push_back(textKey(s, "ProgVer", FIELD(General.ProgVer), "2.001"));
    // The fallback text is empty and the default source is StartupTime, not the text itself.
    t.push_back(textKey(s, "WriteDate", FIELD(General.WriteDate), "",
                        IniTextDefault::StartupTime));
    t.push_back(yesNoKey(s, "AutoReload", FIELD(General.AutoReload), false));
    // Example: AutoReloadPer falls back to 4 within 1..10, while DocNumMax below falls back to 10
    // within 3..15.
    t.push_back(longKey(s, "AutoReloadPer", FIELD(General.AutoReloadPer), 4, 1, 10));
    t.push_back(longKey(s, "WriteDelayMs", FIELD(General.WriteDelayMs), 500, 0, 2000));
    t.push_back(textKey(s, "PythonPath", FIELD(General.PythonPath), ""));
    t.push_back(textKey(s, "OptionsOveride", FIELD(General.OptionsOveride), ""));
    t.push_back(longKey(s, "DocNumMax", FIELD(General.DocNumMax), 10, 3, 15));
    t.push_back(longKey(s, "LineLenMax", FIELD(General.LineLenMax), 100, 80, 200));
    t.push_back(longKey(s, "NumberBase", FIELD(General.NumberBase), 10, 6, 16));
}

// Keys land in the table in push order. This function also adds the Startup, Auto Save, Auto
// Complete, Super Advanced Feature and Sound keys, not only Editor ones.
void addEditor(std::vector<IniKey>& t)
{
    t.push_back(yesNoKey(isecSTARTUP, "Fast", FIELD(Startup.Fast), false));

    const auto s = isecEDITOR;
    t.push_back(longKey(s, "ColorScheme", FIELD(Editor.ColorScheme), 0, 0, 10));
    // The fallback 4 is also the top of the 1..4 range.
    t.push_back(longKey(s, "TabExpand", FIELD(Editor.TabExpand), 4, 1, 4));
    t.push_back(yesNoKey(s, "AutoEnclosure", FIELD(Editor.AutoEnclosure), false));
    t.push_back(yesNoKey(s, "AutoQuote", FIELD(Editor.AutoQuote), false));
    t.push_back(yesNoKey(s, "AutoIndent", FIELD(Editor.AutoIndent), false));
    t.push_back(yesNoKey(s, "MultiLineComment", FIELD(Editor.MultiLineComment), true));
    // The only Editor key added with written false.
    t.push_back(longKey(s, "BfrSize", FIELD(Editor.BfrSize), 30, 20, 100, false));
    t.push_back(textKey(s, "Progress", FIELD(Editor.Progress), ""));
    t.push_back(longKey(s, "ErrorHandling", FIELD(Editor.ErrorHandling), 0, 0, 1));

    t.push_back(yesNoKey(isecAUTO_SAVE, "SaveOnRun", FIELD(AutoSave.SaveOnRun), true));
    t.push_back(longKey(isecAUTO_SAVE, "TimedSave", FIELD(AutoSave.TimedSave), 0, 0, 3));

    const auto a = isecAUTO_COMPLETE;
    t.push_back(yesNoKey(a, "Enabled", FIELD(AutoComplete.Enabled), true));
    t.push_back(yesNoKey(a, "RightClickInfo", FIELD(AutoComplete.RightClickInfo), true));
    t.push_back(longKey(a, "Delay", FIELD(AutoComplete.Delay), 3, 0, 10));
    t.push_back(yesNoKey(a, "UseFile", FIELD(AutoComplete.UseFile), false));
    t.push_back(textKey(a, "File", FIELD(AutoComplete.File), ""));

    const auto f = isecSUPER_ADVANCED_FEATURE;
    t.push_back(longKey(f, "Inactivity", FIELD(SuperAdvancedFeature.Inactivity), 4, 0, 7));
    t.push_back(longKey(f, "Mode", FIELD(SuperAdvancedFeature.Mode), 0, 0, 2));
    // "Mode" appears under two section bits. The section field of each descriptor keeps the two
    // entries apart.
    t.push_back(longKey(isecSOUND, "Mode", FIELD(Sound.Mode), 2, 0, 2));
}

void addTerminalAndRecent(std::vector<IniKey>& t)
{
    const auto s = isecTERMINAL;
    t.push_back(yesNoKey(s, "ClearOnRun", FIELD(Terminal.ClearOnRun), true));
    t.push_back(yesNoKey(s, "Shown", FIELD(Terminal.Shown), false));
    // The terminal's position and size fall back to 0 and are given no range.
    t.push_back(longKey(s, "PosX", FIELD(Terminal.PosX), 0));
    t.push_back(longKey(s, "PosY", FIELD(Terminal.PosY), 0));
    t.push_back(longKey(s, "Width", FIELD(Terminal.Width), 0));
    t.push_back(longKey(s, "Height", FIELD(Terminal.Height), 0));
    t.push_back(longKey(s, "Docking", FIELD(Terminal.Docking), 1, 0, 2));

    // File1 maps to RecentFiles.File[0], and so on up to File10 at File[9].
    static const char* const fileKeys[10] = {"File1", "File2", "File3", "File4", "File5",
                                             "File6", "File7", "File8", "File9", "File10"};
    for (std::size_t i = 0; i < 10; ++i) {
        // i is captured by value, so each of the ten accessors keeps its own slot.
        t.push_back(textKey(isecRECENT_FILES, fileKeys[i],
                            [i](AppSettings& s) -> QString& { return s.RecentFiles.File[i]; },
                            ""));
    }
}

// Fontsize, PosX, PosY, Width and Height lead the three tool-window sections.
template <class Section>
void addWindowKeys(std::vector<IniKey>& t, std::int32_t bit, Section AppSettings::*section,
                   int width, int height)
{
    // Builds an accessor that reaches a field through the section member. For example, Clipboards
    // and Width give s.Clipboards.Width.
    auto member = [section](int Section::*field) {
        return [section, field](AppSettings& s) -> int& { return s.*section.*field; };
    };
    // Each tool window gets Fontsize 9 within 7..14, PosX 100 and PosY 50, with no range on the
    // position. Width and Height come from the caller.
    t.push_back(longKey(bit, "Fontsize", member(&Section::Fontsize), 9, 7, 14));
    t.push_back(longKey(bit, "PosX", member(&Section::PosX), 100));
    t.push_back(longKey(bit, "PosY", member(&Section::PosY), 50));
    t.push_back(longKey(bit, "Width", member(&Section::Width), width));
    t.push_back(longKey(bit, "Height", member(&Section::Height), height));
}

void addToolWindows(std::vector<IniKey>& t)
{
    const auto c = isecCLIPBOARDS;
    // The Clipboards and Outline windows both fall back to 300 by 400, while File Explorer below
    // uses 400 by 500.
    addWindowKeys(t, c, &AppSettings::Clipboards, 300, 400);
    t.push_back(yesNoKey(c, "Clpbrd1_Append", FIELD(Clipboards.Clpbrd1_Append), true));
    t.push_back(yesNoKey(c, "Clpbrd2_Append", FIELD(Clipboards.Clpbrd2_Append), true));
    t.push_back(yesNoKey(c, "Clpbrd3_Append", FIELD(Clipboards.Clpbrd3_Append), true));
    // The three clipboards fall back to colour options 0, 1 and 2, each within 0..10.
    t.push_back(longKey(c, "Clpbrd1_ColorOpt", FIELD(Clipboards.Clpbrd1_ColorOpt), 0, 0, 10));
    t.push_back(longKey(c, "Clpbrd2_ColorOpt", FIELD(Clipboards.Clpbrd2_ColorOpt), 1, 0, 10));
    t.push_back(longKey(c, "Clpbrd3_ColorOpt", FIELD(Clipboards.Clpbrd3_ColorOpt), 2, 0, 10));

    addWindowKeys(t, isecOUTLINE, &AppSettings::Outline, 300, 400);
    t.push_back(longKey(isecOUTLINE, "ColorOpt", FIELD(Outline.ColorOpt), 0, 0, 10));

    const auto e = isecFILE_EXPLORER;
    addWindowKeys(t, e, &AppSettings::FileExplorer, 400, 500);
    // The fallback 30 is also the bottom of the 30..80 range.
    t.push_back(longKey(e, "SplitPercent", FIELD(FileExplorer.SplitPercent), 30, 30, 80));
    t.push_back(yesNoKey(e, "ShowFileAge", FIELD(FileExplorer.ShowFileAge), true));
    t.push_back(yesNoKey(e, "SortByDate", FIELD(FileExplorer.SortByDate), true));
    // Fallback text stored as given: a comma-separated list.
    t.push_back(textKey(e, "FileTypeList", FIELD(FileExplorer.FileTypeList), "n,y,n,n,n"));
    t.push_back(yesNoKey(e, "UseExtensions", FIELD(FileExplorer.UseExtensions), false));
    t.push_back(textKey(e, "TypeExtensions", FIELD(FileExplorer.TypeExtensions), "py,txt"));
}

// n is the index into CustomColorSchemes, 0..2, and matches the index that iniSections pairs with
// the same section bit.
void addCustomScheme(std::vector<IniKey>& t, std::int32_t bit, std::size_t n)
{
    // The same accessor pattern as addWindowKeys, but for QString fields of scheme n.
    auto scheme = [n](QString CustomColorScheme::*field) {
        return [n, field](AppSettings& s) -> QString& { return s.CustomColorSchemes[n].*field; };
    };
    t.push_back(yesNoKey(bit, "Set",
                         [n](AppSettings& s) -> bool& { return s.CustomColorSchemes[n].Set; },
                         false));
    // Set itself is left out of the gated run. Only the descriptors pushed after it are marked.
    const std::size_t gatedFrom = t.size();
    // The fallback text is empty, and the default source is SectionName.
    t.push_back(textKey(bit, "Name", scheme(&CustomColorScheme::Name), "",
                        IniTextDefault::SectionName));
    t.push_back(textKey(bit, "Background", scheme(&CustomColorScheme::Background), "#202020"));
    using C = CustomColorScheme;
    // Nine colour keys share the fallback "#FFFFFF". Background and SelectedBack have their own
    // fallbacks.
    const std::pair<const char*, QString C::*> whites[] = {
        {"Normal", &C::Normal},     {"Comment", &C::Comment}, {"Keyword", &C::Keyword},
        {"Function", &C::Function}, {"String", &C::String},   {"Operator", &C::Operator},
        {"Bracket", &C::Bracket},   {"Number", &C::Number},   {"Selected", &C::Selected}};
    for (const auto& [key, field] : whites)
        t.push_back(textKey(bit, key, scheme(field), "#FFFFFF"));
    t.push_back(textKey(bit, "SelectedBack", scheme(&C::SelectedBack), "#404040"));
    // Marks Name, Background, the nine colour keys and SelectedBack: twelve descriptors for each
    // scheme.
    for (std::size_t i = gatedFrom; i < t.size(); ++i)
        t[i].gatedBySet = true;
}

void addBoardKeys(std::vector<IniKey>& t)
{
    const auto b = isecBACKUPS;
    t.push_back(yesNoKey(b, "AutoSave", FIELD(Backups.AutoSave), false));
    t.push_back(longKey(b, "AutoSaveMins", FIELD(Backups.AutoSaveMins), 5, 2, 60));
    t.push_back(longKey(b, "FileNum", FIELD(Backups.FileNum), 5, 1, 10));

    const auto c = isecCOM;
    t.push_back(longKey(c, "ComLast", FIELD(Com.ComLast), 0));
    t.push_back(yesNoKey(c, "DTREnable", FIELD(Com.DTREnable), true));
    // QueueIn, QueueOut and EnumCnt pass an explicit -1 range only so that written can be set
    // false.
    t.push_back(longKey(c, "QueueIn", FIELD(Com.QueueIn), 0, -1, -1, false));
    t.push_back(longKey(c, "QueueOut", FIELD(Com.QueueOut), 0, -1, -1, false));
    t.push_back(longKey(c, "EnumCnt", FIELD(Com.EnumCnt), 0, -1, -1, false));
    t.push_back(longKey(c, "LastHnd", FIELD(Com.LastHnd), 0));

    const auto m = isecSERIAL_MONITOR;
    // Most Serial Monitor numbers fall back to -1 with no range. The two yes/no keys have their
    // own fallbacks.
    t.push_back(longKey(m, "ComPort", FIELD(SerialMonitor.ComPort), -1));
    t.push_back(longKey(m, "BaudRate", FIELD(SerialMonitor.BaudRate), -1));
    t.push_back(longKey(m, "Layout", FIELD(SerialMonitor.Layout), -1));
    t.push_back(longKey(m, "DataFormat", FIELD(SerialMonitor.DataFormat), -1));
    t.push_back(longKey(m, "RxMsgTerm", FIELD(SerialMonitor.RxMsgTerm), -1));
    t.push_back(longKey(m, "TimeStamp", FIELD(SerialMonitor.TimeStamp), -1));
    t.push_back(longKey(m, "TxMsgTerm", FIELD(SerialMonitor.TxMsgTerm), -1));
    t.push_back(yesNoKey(m, "TxSendOnEnter", FIELD(SerialMonitor.TxSendOnEnter), true));
    t.push_back(longKey(m, "TxMsgTrans", FIELD(SerialMonitor.TxMsgTrans), -1));
    t.push_back(longKey(m, "RxColors", FIELD(SerialMonitor.RxColors), -1));
    t.push_back(longKey(m, "TxColors", FIELD(SerialMonitor.TxColors), -1));
    t.push_back(yesNoKey(m, "Loopback", FIELD(SerialMonitor.Loopback), false));

    const auto p = isecCIRCUIT_PYTHON;
    t.push_back(yesNoKey(p, "Enabled", FIELD(CircuitPython.Enabled), false));
    t.push_back(textKey(p, "Drive", FIELD(CircuitPython.Drive), "D"));
    // Fallback baud rate 115200, with no range.
    t.push_back(longKey(p, "Baud", FIELD(CircuitPython.Baud), 115200));
}

#undef FIELD

// The helpers append in this order, and the three schemes use section bits 1..3 with scheme
// indexes 0..2.
std::vector<IniKey> buildKeys()
{
    std::vector<IniKey> t;
    addGeneral(t);
    addEditor(t);
    addTerminalAndRecent(t);
    addToolWindows(t);
    addCustomScheme(t, isecCUSTOM_COLOR_SCHEME_1, 0);
    addCustomScheme(t, isecCUSTOM_COLOR_SCHEME_2, 1);
    addCustomScheme(t, isecCUSTOM_COLOR_SCHEME_3, 2);
    addBoardKeys(t);
    return t;
}

} // namespace

// The display names and bits, with the scheme index as a third value for the three custom schemes.
// The list is built on first call and shared after that.
const std::vector<IniSection>& iniSections()
{
    static const std::vector<IniSection> sections = {
        {"General", isecGENERAL},
        {"Startup", isecSTARTUP},
        {"Editor", isecEDITOR},
        {"Auto Save", isecAUTO_SAVE},
        {"Auto Complete", isecAUTO_COMPLETE},
        {"Super Advanced Feature", isecSUPER_ADVANCED_FEATURE},
        {"Sound", isecSOUND},
        {"Terminal", isecTERMINAL},
        {"Recent Files", isecRECENT_FILES},
        {"Clipboards", isecCLIPBOARDS},
        {"Outline", isecOUTLINE},
        {"File Explorer", isecFILE_EXPLORER},
        {"Custom Color Scheme 1", isecCUSTOM_COLOR_SCHEME_1, 0},
        {"Custom Color Scheme 2", isecCUSTOM_COLOR_SCHEME_2, 1},
        {"Custom Color Scheme 3", isecCUSTOM_COLOR_SCHEME_3, 2},
        {"Backups", isecBACKUPS},
        {"Com", isecCOM},
        {"Serial Monitor", isecSERIAL_MONITOR},
        {"Circuit Python", isecCIRCUIT_PYTHON},
    };
    return sections;
}

// The same section bits in a different order from iniSections. For example, File Explorer comes
// before Clipboards, and the custom schemes come last.
const std::vector<std::int32_t>& iniSkeletonOrder()
{
    static const std::vector<std::int32_t> order = {
        isecGENERAL,       isecSTARTUP,        isecEDITOR,
        isecAUTO_SAVE,     isecAUTO_COMPLETE,  isecTERMINAL,
        isecFILE_EXPLORER, isecCLIPBOARDS,     isecOUTLINE,
        isecSUPER_ADVANCED_FEATURE, isecSOUND, isecRECENT_FILES,
        isecBACKUPS,       isecCOM,            isecSERIAL_MONITOR,
        isecCIRCUIT_PYTHON, isecCUSTOM_COLOR_SCHEME_1, isecCUSTOM_COLOR_SCHEME_2,
        isecCUSTOM_COLOR_SCHEME_3,
    };
    return order;
}

// The descriptor table is built by buildKeys on first call, then returned as the same shared
// vector.
const std::vector<IniKey>& iniKeys()
{
    static const std::vector<IniKey> keys = buildKeys();
    return keys;
}

// Linear search by bit that returns the first section with a matching bit.
const IniSection& iniSection(std::int32_t bit)
{
    for (const IniSection& section : iniSections()) {
        if (section.bit == bit)
            return section;
    }
    // An unknown bit stops a debug build. With assertions off, the first section, "General", is
    // returned.
    assert(false && "not a section bit");
    return iniSections().front();
}
