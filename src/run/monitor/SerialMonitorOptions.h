// The serial monitor's options: the record the window's lists and boxes edit, the tables of what
// each list offers, and the moves between the record and the [Serial Monitor] settings (defaults,
// a load that checks every range, a store), each followed by a save of the section.
#pragma once

#include "platform/Color.h"

#include <QString>

struct AppSettings;
class IniSectionSaver;

struct SerialMonitorOptions {
    int Layout = 0;           // window layout 0..3
    int BaudIndex = 4;        // index into the baud table
    int BaudValue = 9600;     // bits/s; a change asks the connection to reopen at it
    QString BaudText = QStringLiteral("9600");
    int DataFormat = 0;       // receive data format 0..5
    int RxMsgTerm = 0;        // message termination 0..10
    int TimeStamp = 0;        // 0 none, 1 count and time of day, 2 count and delta time
    bool TxSendOnEnter = true;
    int RxColors = 0;         // receive colour theme 0..7
    int TxColors = 0;         // transmit colour theme 0..7
    int TxMsgTerm = 1;        // line ending sent: 0 none, 1 CR LF, 2 CR, 3 LF
    int TxMsgTrans = 0;       // 1 sends the values of hex, decimal and binary numbers typed
    int RxTest = 0;           // the receive test "Go" runs; not stored
    bool Paused = false;      // receive display paused; not stored
    bool ConfigShown = false; // options panel shown; not stored
    bool Loading = false;     // while set the option handlers ignore their events
};

namespace SerialMonitorTables {

constexpr int kLayouts = 4;
constexpr int kDataFormats = 6;
constexpr int kRxMsgTerms = 11;
constexpr int kTimeStamps = 3;
constexpr int kLineEndings = 4;
constexpr int kTranslations = 2;
constexpr int kRxTests = 2;
constexpr int kColorThemes = 8;

// The entry texts of each list; an index outside the list gives an empty text.
QString layoutText(int index);
QString dataFormatText(int index);
QString timeStampText(int index);
QString lineEndingText(int index);
QString translationText(int index);
QString rxTestText(int index);

// Message termination: the entry's text and its terminator byte (-1 for none); outside 0..10
// an empty text and the byte 0.
QString pGetRxMsgTerm(int index, int& terminator);

struct ColorTheme {
    Color text;
    Color back;
    QString name;
};
// A colour theme; false (nothing set) outside 0..7.
bool pGetColorTheme(int index, ColorTheme& theme);

} // namespace SerialMonitorTables

// pSettings modes.
enum class SettingsMode : int { Defaults = 0, Load = 1, Store = 2 };

// frmSerialTerm.pSettings: moves every stored option between the settings record and the options,
// then saves the [Serial Monitor] section (in every mode).
void pSettings(SettingsMode mode, SerialMonitorOptions& options, AppSettings& settings,
               IniSectionSaver& saver);
