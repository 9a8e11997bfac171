// The real RtMidi output on this machine. Without an ALSA sequencer (no /dev/snd/seq, as on the
// build machines) every call must fail with our codes and be logged, and nothing may crash.
#include "effects/sound/modMIDIAPI.h"
#include "platform/RtMidiOutput.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

bool sequencerPresent()
{
    return QFileInfo::exists(QStringLiteral("/dev/snd/seq"));
}

TEST(RtMidiOutputTest, WithoutASequencerEveryCallFailsAndIsLogged)
{
    if (sequencerPresent())
        GTEST_SKIP() << "this machine has an ALSA sequencer";
    RtMidiOutput output;
    modMIDIAPI midi(output);
    int deviceId = 7;
    EXPECT_EQ(midi.pMidiOutDevicesEnum(deviceId), -1);
    EXPECT_EQ(deviceId, 7);
    EXPECT_EQ(midi.pMidiDevCount(), 0);
    EXPECT_EQ(midi.pMidiOutOpen(MidiOutput::kMapper), -1);
    EXPECT_EQ(midi.pMidiNoteOn(0, 60, 127, 8192), -1);
    EXPECT_EQ(midi.pMidiOutClose(), -1);
    EXPECT_EQ(midi.pMidiErrorLogText(),
              "\r\n001:  [GetDevCaps]  (6) The ALSA sequencer is missing (/dev/snd/seq)."
              "\r\n002:  [Open]  (6) The ALSA sequencer is missing (/dev/snd/seq)."
              "\r\n003:  [Note On]  (5) No MIDI output device is open."
              "\r\n004:  [Bend]  (5) No MIDI output device is open.");
    // A second enumeration tries the sequencer again and fails the same way.
    EXPECT_EQ(midi.pMidiOutDevicesEnum(deviceId), -1);
    EXPECT_EQ(midi.errorCount(), 5);
    EXPECT_EQ(output.send(std::vector<std::uint8_t>{0x90, 60, 0}), int(MidiOutError::NotOpen));
}

TEST(RtMidiOutputTest, WithASequencerTheListMatchesTheDevices)
{
    if (!sequencerPresent())
        GTEST_SKIP() << "this machine has no ALSA sequencer";
    RtMidiOutput output;
    modMIDIAPI midi(output);
    int deviceId = 0;
    const int result = midi.pMidiOutDevicesEnum(deviceId);
    const int devices = output.deviceCount();
    EXPECT_EQ(midi.pMidiDevCount(), devices > 0 ? devices + 1 : 0);
    if (result == 0) {
        EXPECT_EQ(deviceId, MidiOutput::kMapper);
        midi.pMidiOutOpen(deviceId);
        midi.pMidiNoteOn(0, 60, 1, 8192);
        midi.pMidiNoteOff(0, 60);
        midi.pMidiOutClose();
    }
}

} // namespace
