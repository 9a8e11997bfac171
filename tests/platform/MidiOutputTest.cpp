// The mapper's choice of port and our error texts.
#include "platform/MidiOutput.h"

#include <gtest/gtest.h>

namespace {

// Each case pairs a list of port names with the index mostSynthLikePort must return. An empty list
// gives -1, and a lone pass-through port is still chosen. A port naming a synth beats the keyboard
// and through ports, and of the two TiMidity ports the first, 0, is expected.
TEST(MidiOutputTest, MapperPlaysOnTheMostSynthLikePort)
{
    struct Case {
        std::vector<std::string> names;
        int port;
    };
    const std::vector<Case> cases = {
        {{}, -1},
        {{"Midi Through:Midi Through Port-0 14:0"}, 0},
        {{"Midi Through:Midi Through Port-0 14:0", "USB Keyboard:USB Keyboard MIDI 1 20:0"}, 1},
        {{"Midi Through:Midi Through Port-0 14:0", "USB Keyboard:MIDI 1 20:0",
          "Roland SC-88 Synth:Port 1 24:0"},
         2},
        {{"Midi Through:Midi Through Port-0 14:0", "Synth:Port 1 24:0",
          "FLUID Synth (2541):Synth input port (2541:0) 128:0"},
         2},
        {{"TiMidity:TiMidity port 0 128:0", "TiMidity:TiMidity port 1 128:1"}, 0},
    };
    for (const Case& c : cases) {
        // The trace names the case by its last port, or "no ports" for the empty list, so a
        // failure shows which case broke.
        SCOPED_TRACE(c.names.empty() ? std::string("no ports") : c.names.back());
        EXPECT_EQ(mostSynthLikePort(c.names), c.port);
    }
}

TEST(MidiOutputTest, EveryCodeOfOursHasATextAndOthersHaveNone)
{
    for (MidiOutError error :
         {MidiOutError::Unspecified, MidiOutError::BadDeviceId, MidiOutError::NoPorts,
          MidiOutError::OpenFailed, MidiOutError::NotOpen, MidiOutError::NoSequencer,
          MidiOutError::NoMemory, MidiOutError::SendFailed, MidiOutError::BadMessage}) {
        SCOPED_TRACE(int(error));
        const std::optional<std::string> text = midiOutErrorText(int(error));
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->empty());
    }
    // The test holds 0 and 9999 to be no code of ours: for them the lookup must give no value at
    // all, not an empty text.
    EXPECT_EQ(midiOutErrorText(0), std::nullopt);
    EXPECT_EQ(midiOutErrorText(9999), std::nullopt);
}

} // namespace
