// The MIDI output layer through a recording output: the bytes of each message, the device list
// and capabilities text of each enumeration, open and close, and the error log with its limits.
#include "effects/sound/modMIDIAPI.h"

#include "fakes/RecordingMidiOutput.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using Message = RecordingMidiOutput::Message;

// Each test runs the MIDI layer against a recording output, so the tests can set the devices, the
// refusals and the error codes and then read back every byte sent.
class MidiLayerTest : public testing::Test {
protected:
    RecordingMidiOutput output;
    modMIDIAPI midi{output};

    // `ASSERT_EQ` inside a helper returns only from the helper, so a test that calls it goes on
    // even after a failed open.
    void openDevice()
    {
        output.devices = {RecordingMidiOutput::device("Synth")};
        ASSERT_EQ(midi.pMidiOutOpen(0), 0);
    }
    QStringList logLines() const
    {
        // Each log entry begins with a line end, so the text opens with "\r\n"; skipping empty
        // parts leaves one item per entry.
        return midi.pMidiErrorLogText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

TEST_F(MidiLayerTest, EachMessageSendsItsBytes)
{
    openDevice();
    struct Case {
        const char* what;
        std::function<int()> send;
        std::vector<Message> bytes;
    };
    // A bend value is sent as its low 7 bits and then its high 7 bits. For 8192 that is 0 and 64,
    // for 16383 it is 127 and 127, and for 11459 = 89 x 128 + 67 it is 67 and 89. The channel is
    // added to the status byte, so channel 9 gives 0x99 and 0xE9.
    const std::vector<Case> cases = {
        {"note on with the centre bend", [&] { return midi.pMidiNoteOn(0, 69, 127, 8192); },
         {{0x90, 69, 127}, {0xE0, 0, 64}}},
        {"note off is a note on at velocity 0", [&] { return midi.pMidiNoteOff(0, 69); },
         {{0x90, 69, 0}}},
        {"program change has two bytes", [&] { return midi.pMidiProgramChange(0, 23); },
         {{0xC0, 23}}},
        {"lowest bend", [&] { return midi.pMidiPitchBend(0, 0); }, {{0xE0, 0, 0}}},
        {"highest bend", [&] { return midi.pMidiPitchBend(0, 16383); }, {{0xE0, 127, 127}}},
        {"a key tone's bend", [&] { return midi.pMidiPitchBend(0, 11459); }, {{0xE0, 67, 89}}},
        {"channel in the status byte", [&] { return midi.pMidiNoteOn(9, 60, 1, 8192); },
         {{0x99, 60, 1}, {0xE9, 0, 64}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        output.sent.clear();
        EXPECT_EQ(c.send(), 0);
        EXPECT_EQ(output.sent, c.bytes);
    }
    EXPECT_EQ(midi.errorCount(), 0);
}

TEST_F(MidiLayerTest, MapperAloneIsOneLineAndOneBlock)
{
    output.mapper = RecordingMidiOutput::device("MIDI Mapper -> FLUID Synth");
    output.mapper.caps.technology = 5;
    output.mapper.caps.driverVersion = 1280;
    int deviceId = 99;
    // With only the mapper answering, the chosen id is -1 and the list holds one line.
    EXPECT_EQ(midi.pMidiOutDevicesEnum(deviceId), 0);
    EXPECT_EQ(deviceId, -1);
    EXPECT_EQ(midi.pMidiDevCount(), 1);
    EXPECT_EQ(midi.pMidiDevName(0), "-1: MIDI Mapper -> FLUID Synth");
    EXPECT_EQ(midi.pMidiDevName(1), "");
    // The product name is cut to 21 characters, "MIDI Mapper -> FLUID " with its trailing blank.
    // The mapper's block has no blank line before it, unlike the device blocks below.
    EXPECT_EQ(midi.pMidiDevCapsText(), "Product name: MIDI Mapper -> FLUID \r\n"
                                       "Manufacturer ID: 0\r\nProduct ID: 0\r\n"
                                       "Driver version: 1280\r\nDevice type: 5\r\nVoices: 0\r\n"
                                       "Max Notes: 0\r\nMIDI Channels: -1\r\nSupported: 0");
    EXPECT_EQ(midi.pMidiErrorLogText(), "");
}

TEST_F(MidiLayerTest, WithoutTheMapperTheFirstAnsweringDeviceIsChosen)
{
    output.mapper = RecordingMidiOutput::refusal(3);
    output.devices = {RecordingMidiOutput::refusal(2), RecordingMidiOutput::device("Midi Through"),
                      RecordingMidiOutput::device("Piano")};
    int deviceId = 99;
    // Device 0 refuses, so the first answering device, id 1, is chosen. Each line is named by its
    // device id, and the refusing device is left out of the list.
    EXPECT_EQ(midi.pMidiOutDevicesEnum(deviceId), 0);
    EXPECT_EQ(deviceId, 1);
    EXPECT_EQ(midi.pMidiDevCount(), 2);
    EXPECT_EQ(midi.pMidiDevName(0), "1: Midi Through");
    EXPECT_EQ(midi.pMidiDevName(1), "2: Piano");
    // The mapper's silence is logged; a device that does not answer is only skipped.
    EXPECT_EQ(logLines(), QStringList({"001:  [GetDevCaps]  (3) There is no MIDI output port "
                                       "for the mapper."}));
    const QString caps = midi.pMidiDevCapsText();
    EXPECT_TRUE(caps.startsWith("\r\n\r\nProduct name: Midi Through\r\n"));
    EXPECT_TRUE(caps.contains("Supported: 0\r\n\r\nProduct name: Piano\r\n"));
}

TEST_F(MidiLayerTest, NothingAnsweringLeavesAnEmptyList)
{
    output.devices = {RecordingMidiOutput::device("Piano")};
    int deviceId = 0;
    ASSERT_EQ(midi.pMidiOutDevicesEnum(deviceId), 0);
    output.devices.clear();
    deviceId = 42;
    // An enumeration that finds nothing returns -1, leaves the id as it was and empties the list
    // left by the earlier enumeration.
    EXPECT_EQ(midi.pMidiOutDevicesEnum(deviceId), -1);
    EXPECT_EQ(deviceId, 42);
    EXPECT_EQ(midi.pMidiDevCount(), 0);
    EXPECT_EQ(midi.pMidiDevName(0), "");
    EXPECT_EQ(midi.pMidiDevName(-1), "");
    EXPECT_EQ(midi.pMidiDevCapsText(), "");
}

TEST_F(MidiLayerTest, TheCapabilitiesShowTwentyOneCharactersOfALongName)
{
    const std::string name = "Synth input port 128:0 abcde";
    ASSERT_EQ(name.size(), 28u);
    output.devices = {RecordingMidiOutput::device(name)};
    int deviceId = 0;
    midi.pMidiOutDevicesEnum(deviceId);
    // The list keeps all 28 characters, while the capabilities show only the first 21, "Synth
    // input port 128:".
    EXPECT_EQ(midi.pMidiDevName(0), QString::fromStdString("0: " + name));
    EXPECT_TRUE(midi.pMidiDevCapsText().contains("Product name: Synth input port 128:\r\n"));
}

TEST_F(MidiLayerTest, LogLinesCarryTheCountTheCallAndTheText)
{
    midi.pMidiErrorLog("Note On", 5);
    midi.pMidiErrorLog("Bend", 5);
    midi.pMidiErrorLog("Open", 4);
    midi.pMidiErrorLog("Close", 9999);
    // Each line holds a three-digit count, the call in brackets and the code with its text. An
    // unknown code such as 9999 gives a fixed text and shows no number.
    EXPECT_EQ(midi.pMidiErrorLogText(),
              "\r\n001:  [Note On]  (5) No MIDI output device is open."
              "\r\n002:  [Bend]  (5) No MIDI output device is open."
              "\r\n003:  [Open]  (4) The MIDI output port could not be opened."
              "\r\n004:  [Close]  Invalid Midi Error Code");
}

TEST_F(MidiLayerTest, TheLogKeepsNineteenLinesAndTheCountStopsAt999)
{
    for (int i = 0; i < 19; ++i)
        midi.pMidiErrorLog("Note On", 5);
    const QString nineteen = midi.pMidiErrorLogText();
    EXPECT_EQ(logLines().size(), 19);
    EXPECT_TRUE(nineteen.endsWith("019:  [Note On]  (5) No MIDI output device is open."));
    // After 19 lines no more are added to the text, but the count still rises. 19 + 1200 would
    // pass 999, so the count stops at 999.
    for (int i = 0; i < 1200; ++i)
        midi.pMidiErrorLog("Bend", 5);
    EXPECT_EQ(midi.pMidiErrorLogText(), nineteen);
    EXPECT_EQ(midi.errorCount(), 999);
}

TEST_F(MidiLayerTest, SendsWithoutAnOpenDeviceFailAndAreLogged)
{
    EXPECT_EQ(midi.pMidiNoteOn(0, 60, 100, 8192), -1);
    EXPECT_EQ(midi.pMidiProgramChange(0, 3), -1);
    EXPECT_TRUE(output.sent.empty());
    // A note on sends a bend as well, so it logs two failures, one for Note On and one for Bend.
    EXPECT_EQ(logLines(), QStringList({"001:  [Note On]  (5) No MIDI output device is open.",
                                       "002:  [Bend]  (5) No MIDI output device is open.",
                                       "003:  [Prog Change]  (5) No MIDI output device is open."}));
}

TEST_F(MidiLayerTest, AFailedNoteOnStillSendsTheBend)
{
    openDevice();
    // Only the first send is refused: the bend that follows still goes out and logs nothing.
    output.sendErrors = {8};
    EXPECT_EQ(midi.pMidiNoteOn(0, 69, 127, 8192), -1);
    EXPECT_EQ(output.sent, std::vector<Message>({{0x90, 69, 127}, {0xE0, 0, 64}}));
    EXPECT_EQ(logLines(),
              QStringList({"001:  [Note On]  (8) The MIDI output port refused the message."}));
}

TEST_F(MidiLayerTest, CloseWithNothingOpenIsQuietAndOpenClosesFirst)
{
    // With nothing open the close returns -1 without calling the output and without logging.
    EXPECT_EQ(midi.pMidiOutClose(), -1);
    EXPECT_EQ(output.closes, 0);
    EXPECT_EQ(midi.errorCount(), 0);

    openDevice();
    output.devices.push_back(RecordingMidiOutput::device("Second"));
    // Opening a second device closes the first one, so the close count goes to 1. The later close
    // makes it 2, and the last close with nothing open leaves it at 2.
    EXPECT_EQ(midi.pMidiOutOpen(1), 0);
    EXPECT_EQ(output.closes, 1);
    EXPECT_EQ(output.openId, 1);
    EXPECT_EQ(midi.pMidiOutClose(), 0);
    EXPECT_FALSE(midi.deviceOpen());
    EXPECT_EQ(midi.pMidiOutClose(), -1);
    EXPECT_EQ(output.closes, 2);
}

TEST_F(MidiLayerTest, FailedOpenAndCloseAreLogged)
{
    output.devices = {RecordingMidiOutput::device("Synth")};
    output.openError = 4;
    EXPECT_EQ(midi.pMidiOutOpen(0), -1);
    EXPECT_FALSE(midi.deviceOpen());
    output.openError = 0;
    ASSERT_EQ(midi.pMidiOutOpen(0), 0);
    output.closeError = 1;
    EXPECT_EQ(midi.pMidiOutClose(), -1);
    // The handle is given up whatever the close answered.
    EXPECT_FALSE(midi.deviceOpen());
    EXPECT_EQ(logLines(),
              QStringList({"001:  [Open]  (4) The MIDI output port could not be opened.",
                           "002:  [Close]  (1) The MIDI system reported an error."}));
}

TEST_F(MidiLayerTest, VoiceListHolds128LinesWithTheFavouritesFirst)
{
    QStringList lines;
    midi.pMidiVoicesFill([&](const QString& line) { lines.append(line); });
    // The first 12 lines are the favourites, from voice 23 to voice 87; then the remaining voices
    // follow from Piano 1 at 000.
    ASSERT_EQ(lines.size(), 128);
    EXPECT_EQ(lines[0], "023: Tango Accordion");
    EXPECT_EQ(lines[11], "087: Bass&Lead");
    EXPECT_EQ(lines[12], "000: Piano 1");
    EXPECT_EQ(lines[127], "127: Gun Shot");
    struct Case {
        int voice;
        int index;
    };
    // Voices outside 0 to 127, here -1 and 128, fall back to index 0. For voices in range, the
    // line at the returned index must carry that voice's number.
    for (const Case& c : {Case{0, 12}, Case{23, 0}, Case{16, 1}, Case{87, 11}, Case{1, 13},
                          Case{6, 17}, Case{127, 127}, Case{-1, 0}, Case{128, 0}}) {
        SCOPED_TRACE(c.voice);
        EXPECT_EQ(midi.pMidiVoiceListIndex(c.voice), c.index);
        if (c.voice >= 0 && c.voice < 128) {
            EXPECT_EQ(voiceNumberOf(lines[c.index]), c.voice);
        }
    }
    // Every voice has exactly one line.
    std::set<int> voices;
    for (const QString& line : lines)
        voices.insert(voiceNumberOf(line).value_or(-1));
    EXPECT_EQ(voices.size(), 128u);
    EXPECT_EQ(*voices.begin(), 0);
    // A second fill adds the same lines again and keeps the table.
    midi.pMidiVoicesFill([&](const QString& line) { lines.append(line); });
    // The second fill appends the same 128 lines again, and the index table is kept as it was.
    EXPECT_EQ(lines.mid(128), lines.mid(0, 128));
    EXPECT_EQ(midi.pMidiVoiceListIndex(23), 0);
}

TEST_F(MidiLayerTest, VoiceNumberIsReadFromTheFirstThreeCharacters)
{
    // Only the first three characters are read, so "1234" gives 123 and "7: short" gives 7. Text
    // that does not begin with a digit, or is empty, gives no number.
    EXPECT_EQ(voiceNumberOf("023: Tango Accordion"), 23);
    EXPECT_EQ(voiceNumberOf("7: short"), 7);
    EXPECT_EQ(voiceNumberOf("1234"), 123);
    EXPECT_EQ(voiceNumberOf("Piano"), std::nullopt);
    EXPECT_EQ(voiceNumberOf(""), std::nullopt);
}

} // namespace
