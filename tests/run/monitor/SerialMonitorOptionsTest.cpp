// The serial monitor's options: loading with range checks and write-back, defaults, store, and
// the lookups of its lists.
#include "run/monitor/SerialMonitorOptions.h"

#include "common/AppSettings.h"
#include "fakes/RecordingSectionSaver.h"

#include <gtest/gtest.h>

namespace {

TEST(SerialMonitorOptions, LoadingReplacesValuesOutOfRangeAndWritesThemBack)
{
    // Rates not in the list are replaced as tabled, e.g. 112000 by 115200 at index 10; a listed
    // rate such as 300 stays at index 0.
    const struct {
        int baud, wantBaud, wantIndex;
    } bauds[] = {{9500, 9600, 4}, {100, 9600, 4}, {-1, 9600, 4}, {112000, 115200, 10}, {300, 300, 0}};
    for (const auto& c : bauds) {
        SCOPED_TRACE(c.baud);
        AppSettings settings;
        settings.SerialMonitor.BaudRate = c.baud;
        RecordingSectionSaver saver;
        SerialMonitorOptions options;
        pSettings(SettingsMode::Load, options, settings, saver);
        EXPECT_EQ(options.BaudValue, c.wantBaud);
        EXPECT_EQ(options.BaudIndex, c.wantIndex);
        EXPECT_EQ(options.BaudText, QString::number(c.wantBaud));
        EXPECT_EQ(settings.SerialMonitor.BaudRate, c.wantBaud);
        // Every load, even one that changes nothing, saves the serial monitor section once.
        EXPECT_EQ(saver.masks, std::vector<std::int32_t>{isecSERIAL_MONITOR});
    }
    // Values out of range are replaced by the same values Defaults sets (DataFormat 0, TxMsgTerm
    // 1, RxMsgTerm 0, RxColors 0) and written back; valid ones like TimeStamp 2, Layout 3 and
    // TxColors 7 stay.
    AppSettings settings;
    SerialMonitorSettings& stored = settings.SerialMonitor;
    stored.DataFormat = 7;
    stored.TxMsgTerm = -1;
    stored.TimeStamp = 2;
    stored.RxMsgTerm = 11;
    stored.Layout = 3;
    stored.RxColors = 8;
    stored.TxColors = 7;
    stored.TxSendOnEnter = false;
    RecordingSectionSaver saver;
    SerialMonitorOptions options;
    pSettings(SettingsMode::Load, options, settings, saver);
    EXPECT_EQ(options.DataFormat, 0);
    EXPECT_EQ(options.TxMsgTerm, 1);
    EXPECT_EQ(options.TimeStamp, 2);
    EXPECT_EQ(options.RxMsgTerm, 0);
    EXPECT_EQ(options.Layout, 3);
    EXPECT_EQ(options.RxColors, 0);
    EXPECT_EQ(options.TxColors, 7);
    EXPECT_FALSE(options.TxSendOnEnter);
    EXPECT_EQ(stored.DataFormat, 0) << "written back";
    EXPECT_EQ(stored.TxMsgTerm, 1);
    EXPECT_EQ(stored.RxMsgTerm, 0);
}

// Store copies the options into the settings; Defaults resets both the options and the stored
// values; each call saves once, giving two saves.
TEST(SerialMonitorOptions, DefaultsAndStoreWriteEveryOption)
{
    AppSettings settings;
    RecordingSectionSaver saver;
    SerialMonitorOptions options;
    options.DataFormat = 4;
    options.TxSendOnEnter = false;
    options.BaudValue = 57600;
    pSettings(SettingsMode::Store, options, settings, saver);
    EXPECT_EQ(settings.SerialMonitor.DataFormat, 4);
    EXPECT_FALSE(settings.SerialMonitor.TxSendOnEnter);
    EXPECT_EQ(settings.SerialMonitor.BaudRate, 57600);
    pSettings(SettingsMode::Defaults, options, settings, saver);
    const SerialMonitorSettings& stored = settings.SerialMonitor;
    EXPECT_EQ(options.DataFormat, 0);
    EXPECT_TRUE(options.TxSendOnEnter);
    EXPECT_EQ(options.BaudValue, 9600);
    EXPECT_EQ(options.TxMsgTerm, 1);
    EXPECT_EQ(stored.BaudRate, 9600);
    EXPECT_EQ(stored.DataFormat, 0);
    EXPECT_EQ(stored.TxMsgTerm, 1);
    EXPECT_TRUE(stored.TxSendOnEnter);
    EXPECT_EQ(stored.Layout, 0);
    EXPECT_EQ(saver.masks.size(), 2u);
}

TEST(SerialMonitorOptions, ListLookUps)
{
    using namespace SerialMonitorTables;
    // Starts at 99 so each call is seen to set the terminator: index 0 sets -1 for "Show on
    // arrival", and index 11, past the list, gives an empty text and 0.
    int terminator = 99;
    EXPECT_EQ(pGetRxMsgTerm(2, terminator), QStringLiteral(" \\r (0Dh)"));
    EXPECT_EQ(terminator, 13);
    EXPECT_EQ(pGetRxMsgTerm(0, terminator), QStringLiteral("Show on arrival"));
    EXPECT_EQ(terminator, -1);
    EXPECT_EQ(pGetRxMsgTerm(10, terminator), QStringLiteral("FFh"));
    EXPECT_EQ(terminator, 255);
    EXPECT_EQ(pGetRxMsgTerm(11, terminator), QString());
    EXPECT_EQ(terminator, 0);
    ColorTheme theme{Color(1), Color(2), QStringLiteral("kept")};
    // Index 8 is past the themes: the call gives false and leaves the theme as it was.
    EXPECT_FALSE(pGetColorTheme(8, theme));
    EXPECT_EQ(theme.name, QStringLiteral("kept"));
    ASSERT_TRUE(pGetColorTheme(4, theme));
    EXPECT_EQ(theme.name, QStringLiteral("Orange On Black"));
    EXPECT_EQ(theme.text, Color::fromRgb(255, 128, 0));
    EXPECT_EQ(theme.back, Color::fromRgb(0, 0, 0));
    EXPECT_EQ(lineEndingText(1), QStringLiteral("CRLF (\\r\\n)"));
    EXPECT_EQ(layoutText(3), QStringLiteral("Receive Left of Transmit"));
    EXPECT_EQ(dataFormatText(6), QString());
}

} // namespace
