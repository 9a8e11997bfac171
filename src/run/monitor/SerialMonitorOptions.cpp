// The serial monitor's option tables and settings.
#include "run/monitor/SerialMonitorOptions.h"

#include "common/AppSettings.h"
#include "common/IniSectionSaver.h"
#include "run/serial/modComm.h"

#include <array>

namespace SerialMonitorTables {

namespace {

// Bounds-checked lookup shared by the six text functions: an index below 0 or at N or above gives
// an empty QString instead of reading past the array; e.g. layoutText(4) with four layouts returns
// empty.
template <std::size_t N>
QString entry(const std::array<const char*, N>& texts, int index)
{
    return index >= 0 && index < int(N) ? QString::fromLatin1(texts[std::size_t(index)]) : QString();
}

// Each entry's position is the option value stored for it, so the order must match the values the
// settings and the receive and transmit code test; DataFormat 2 is the entry that SerialMonitorRx
// formats as two hex digits.
constexpr std::array<const char*, kLayouts> kLayoutTexts = {
    "Receive with Send line", "Receive Only", "Receive Above Transmit", "Receive Left of Transmit"};
constexpr std::array<const char*, kDataFormats> kDataFormatTexts = {
    "ASCII (No Conversions)", "ASCII if 31(20h) to 126(7Eh) else Hex", "Hex, ie FF", "Dec, ie 255",
    "Bin, ie 11111111",       "Hex above ASCII"};
constexpr std::array<const char*, kTimeStamps> kTimeStampTexts = {
    "None", "Count & Time of Day", "Count & Delta Time"};
constexpr std::array<const char*, kLineEndings> kLineEndingTexts = {
    "None", "CRLF (\\r\\n)", "CR (\\r) only", "LF (\\n) only"};
constexpr std::array<const char*, kTranslations> kTranslationTexts = {
    "None", "Hex, Dec or Binary to value"};
constexpr std::array<const char*, kRxTests> kRxTestTexts = {"Load ASCII Table",
                                                            "Add bytes 00h to 31h"};

// One message termination: the text the list shows and the byte that ends a message, or -1 when no
// byte ends one.
struct Termination {
    const char* text;
    int terminator;
};
// The first two entries carry -1: SerialMonitorRx ends "Show on arrival" messages at LF itself and
// "Use Timing Separation" ones at its timer tick, so neither needs a byte from this table.
constexpr std::array<Termination, kRxMsgTerms> kTerminations = {{{"Show on arrival", -1},
                                                                 {"Use Timing Separation", -1},
                                                                 {" \\r (0Dh)", 13},
                                                                 {" \\n (0Ah)", 10},
                                                                 {"'!' (21h)", 33},
                                                                 {"'#' (23h)", 35},
                                                                 {"'$' (24h)", 36},
                                                                 {"'*' (2Ah)", 42},
                                                                 {"'@' (40h)", 64},
                                                                 {"Null (00h)", 0},
                                                                 {"FFh", 255}}};

// One colour theme: the name shown, then text and background colours as red, green and blue, each
// 0..255.
struct Theme {
    const char* name;
    int text[3];
    int back[3];
};
constexpr std::array<Theme, kColorThemes> kThemes = {{{"Black On White", {0, 0, 0}, {255, 255, 255}},
                                                      {"Black On Gray", {0, 0, 0}, {240, 240, 240}},
                                                      {"Green On Black", {0, 255, 0}, {0, 0, 0}},
                                                      {"Yellow On Black", {255, 255, 0}, {0, 0, 0}},
                                                      {"Orange On Black", {255, 128, 0}, {0, 0, 0}},
                                                      {"Violet On Black", {255, 0, 255}, {0, 0, 0}},
                                                      {"Blue On Black", {64, 64, 255}, {0, 0, 0}},
                                                      {"Red On Black", {255, 0, 0}, {0, 0, 0}}}};

} // namespace

QString layoutText(int index) { return entry(kLayoutTexts, index); }
QString dataFormatText(int index) { return entry(kDataFormatTexts, index); }
QString timeStampText(int index) { return entry(kTimeStampTexts, index); }
QString lineEndingText(int index) { return entry(kLineEndingTexts, index); }
QString translationText(int index) { return entry(kTranslationTexts, index); }
QString rxTestText(int index) { return entry(kRxTestTexts, index); }

QString pGetRxMsgTerm(int index, int& terminator)
{
    if (index < 0 || index >= kRxMsgTerms) {
        terminator = 0;
        return {};
    }
    terminator = kTerminations[std::size_t(index)].terminator;
    return QString::fromLatin1(kTerminations[std::size_t(index)].text);
}

bool pGetColorTheme(int index, ColorTheme& theme)
{
    // On false the theme argument is left as the caller passed it.
    if (index < 0 || index >= kColorThemes)
        return false;
    const Theme& t = kThemes[std::size_t(index)];
    theme = {Color::fromRgb(t.text[0], t.text[1], t.text[2]),
             Color::fromRgb(t.back[0], t.back[1], t.back[2]), QString::fromLatin1(t.name)};
    return true;
}

} // namespace SerialMonitorTables

namespace {

// One Long option: the default, a load that replaces a value out of range (and writes it back),
// or a store.
void pSettingClamp(SettingsMode mode, int& setting, int& field, int min, int max, int fallback)
{
    switch (mode) {
    // Defaults writes the fallback to both the record and the options, so the save at the end of
    // pSettings stores it.
    case SettingsMode::Defaults: field = setting = fallback; break;
    case SettingsMode::Load:
        // Example: a stored DataFormat of 9 with range 0..5 gives the field 0, and the next line
        // writes 0 back to the record, so the save stores the corrected value.
        field = setting < min || setting > max ? fallback : setting;
        setting = field;
        break;
    // Store copies the option as it is, without the range check that Load applies.
    case SettingsMode::Store: setting = field; break;
    }
}

void pSettingBool(SettingsMode mode, bool& setting, bool& field, bool fallback)
{
    switch (mode) {
    case SettingsMode::Defaults: field = setting = fallback; break;
    // A bool has no range to check, so Load takes the stored value as it is.
    case SettingsMode::Load: field = setting; break;
    case SettingsMode::Store: setting = field; break;
    }
}

} // namespace

void pSettings(SettingsMode mode, SerialMonitorOptions& options, AppSettings& settings,
               IniSectionSaver& saver)
{
    SerialMonitorSettings& stored = settings.SerialMonitor;
    // Store writes only the rate in bits/s; BaudIndex and BaudText are rebuilt from that rate on
    // the next Load.
    if (mode == SettingsMode::Store) {
        stored.BaudRate = options.BaudValue;
    } else {
        // A stored rate becomes its table rate; one that matches none becomes 9600.
        int index = mode == SettingsMode::Load ? modComm::pBaudToIndex(stored.BaudRate) : -1;
        if (index < 0)
            index = modComm::kDefaultBaudIndex;
        // BaudValue is read from the record after this call, which is handed the record's rate.
        options.BaudText = modComm::pBaudFromIndex(index, stored.BaudRate, true);
        options.BaudIndex = index;
        options.BaudValue = stored.BaudRate;
    }
    // Each range matches its table size in SerialMonitorOptions.h, e.g. RxMsgTerm 0..10 for 11
    // terminations and the colours 0..7 for 8 themes; TxMsgTerm falls back to 1 (CR LF), every
    // other option to 0.
    pSettingClamp(mode, stored.DataFormat, options.DataFormat, 0, 5, 0);
    pSettingClamp(mode, stored.RxMsgTerm, options.RxMsgTerm, 0, 10, 0);
    pSettingClamp(mode, stored.TimeStamp, options.TimeStamp, 0, 2, 0);
    pSettingClamp(mode, stored.TxMsgTerm, options.TxMsgTerm, 0, 3, 1);
    pSettingBool(mode, stored.TxSendOnEnter, options.TxSendOnEnter, true);
    pSettingClamp(mode, stored.TxMsgTrans, options.TxMsgTrans, 0, 1, 0);
    pSettingClamp(mode, stored.RxColors, options.RxColors, 0, 7, 0);
    pSettingClamp(mode, stored.TxColors, options.TxColors, 0, 7, 0);
    pSettingClamp(mode, stored.Layout, options.Layout, 0, 3, 0);
    // The section is saved in every mode, so Defaults and Load also write back what they set or
    // corrected.
    saver.pIniFile_SaveSections(isecSERIAL_MONITOR);
}
