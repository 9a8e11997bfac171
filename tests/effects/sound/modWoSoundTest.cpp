// Key tones through a recording MIDI output: the frequency-to-note table, the tone sequences of
// typed keys with and without the note timer between them, manual control, and the device start
// before the first tone and again after a close.
#include "effects/sound/modWoSound.h"

#include "fakes/RecordingMidiOutput.h"

#include <gtest/gtest.h>

namespace {

using Message = RecordingMidiOutput::Message;

// Stands in for the note timer: arm records the interval and marks the timer running, and stop
// only clears that flag, so a test can read what the sound code last asked for.
class RecordingNoteTimer final : public NoteTimer {
public:
    void arm(int intervalMs) override
    {
        interval = intervalMs;
        armed = true;
    }
    void stop() override { armed = false; }
    int interval = 0;
    bool armed = false;
};

// Each case starts from note 99 and bend 1234, so a rejected frequency shows two things: the note
// is reset to 0 and the bend is left as it was. In range the bend only raises the note from the
// middle, so 440 Hz is note 69 with 8416.
TEST(FreqToMidiTest, FrequenciesBecomeNoteAndUpwardBend)
{
    struct Case {
        int hz;
        int result;
        int note;
        int bend;
    };
    // 19 and 15001 Hz lie outside: note 0, and the bend keeps the 1234 it had.
    for (const Case& c : {Case{440, 0, 69, 8416}, Case{1300, 0, 87, 11459},
                          Case{660, 0, 76, 8478}, Case{160, 0, 51, 10457},
                          Case{1760, 0, 93, 8352}, Case{640, 0, 75, 10393},
                          Case{5100, 0, 111, 10019}, Case{20, 0, 15, 10553},
                          Case{15000, 0, 130, 8645}, Case{19, -1, 0, 1234},
                          Case{15001, -1, 0, 1234}, Case{0, -1, 0, 1234}}) {
        SCOPED_TRACE(c.hz);
        int note = 99, bend = 1234;
        EXPECT_EQ(modWoSound::pFreqToMidi(c.hz, note, bend), c.result);
        EXPECT_EQ(note, c.note);
        EXPECT_EQ(bend, c.bend);
    }
}

// Wires the recording output into the MIDI layer and that, with the recording timer, into the
// sound module; members build in declaration order, so output and timer exist before midi and
// sound are built from them.
class KeyToneTest : public testing::Test {
protected:
    // The mapper is the device a tone opens, as id -1.
    KeyToneTest() { output.mapper = RecordingMidiOutput::device("MIDI Mapper -> Synth"); }

    RecordingMidiOutput output;
    modMIDIAPI midi{output};
    RecordingNoteTimer timer;
    modWoSound sound{midi, timer};

    // The messages sent since the last call.
    std::vector<Message> sentSinceLast()
    {
        // m_seen counts how many recorded messages earlier calls already returned, so the first
        // call returns everything and each later one only what came after.
        std::vector<Message> sent(output.sent.begin() + std::ptrdiff_t(m_seen), output.sent.end());
        m_seen = output.sent.size();
        return sent;
    }

private:
    std::size_t m_seen = 0;
};

// Key A asks for 1300 Hz: note 87 (0x57) with bend 11459, sent as 67 and 89.
const Message kProgram0{0xC0, 0};
const Message kNoteOnA{0x90, 87, 127};
// The bend is split into its low seven bits and the rest: 11459 & 0x7F is 67, and 11459 >> 7 is
// 89.
const Message kBendA{0xE0, 67, 89};
// The note off is a note on of the same note with velocity 0.
const Message kNoteOffA{0x90, 87, 0};

TEST_F(KeyToneTest, KeyCodesAskForTwentyHertzEach)
{
    struct Case {
        int keyCode;
        int hz;
    };
    // Each code asks for the code times 20 Hz at velocity 127, with two exceptions here: code 0
    // asks for 660 Hz, and 256 + 65 asks for the same 1300 Hz as 65.
    for (const Case& c : {Case{65, 1300}, Case{8, 160}, Case{88, 1760}, Case{32, 640},
                          Case{0, 660}, Case{1, 20}, Case{255, 5100}, Case{256 + 65, 1300}}) {
        SCOPED_TRACE(c.keyCode);
        sound.pKeyPressTone(c.keyCode);
        EXPECT_EQ(sound.toneParams().pitch, c.hz);
        EXPECT_EQ(sound.toneParams().velocity, 127);
    }
}

TEST_F(KeyToneTest, TheFirstToneOfARunSoundsOnTheOpenedDevice)
{
    // The first key opens device -1 once and sends the program change before the note on and bend.
    // It also arms the 50 ms timer and logs no error.
    sound.pKeyPressTone('A');
    EXPECT_EQ(output.opened, std::vector<int>({-1}));
    EXPECT_EQ(sentSinceLast(), std::vector<Message>({kProgram0, kNoteOnA, kBendA}));
    EXPECT_TRUE(timer.armed);
    EXPECT_EQ(timer.interval, 50);
    EXPECT_EQ(midi.pMidiErrorLogText(), "");
}

TEST_F(KeyToneTest, AKeyBeforeTheTimerEndsTheNoteAndSendsNoProgram)
{
    sound.pKeyPressTone('A');
    sentSinceLast();
    // A second key while the timer is still armed ends note 87 first. The device is already open,
    // so the key neither reopens it nor repeats the program change.
    sound.pKeyPressTone('A');
    EXPECT_EQ(sentSinceLast(), std::vector<Message>({kNoteOffA, kNoteOnA, kBendA}));
    EXPECT_EQ(output.opened.size(), 1u);
}

TEST_F(KeyToneTest, AfterTheTimerTheNextToneEndsTheOldNoteAgainAndSendsTheProgram)
{
    sound.pKeyPressTone('A');
    sentSinceLast();
    // The timer's tick stops the timer and ends the sounding note.
    sound.tmrNote_Timer();
    EXPECT_FALSE(timer.armed);
    EXPECT_EQ(sentSinceLast(), std::vector<Message>({kNoteOffA}));
    sound.pKeyPressTone(8); // Backspace: 160 Hz, note 51 (0x33), bend 10457
    // The old note is ended a second time although the tick already ended it, and the program
    // change returns because the timer ended the run.
    EXPECT_EQ(sentSinceLast(), std::vector<Message>({kNoteOffA, kProgram0, {0x90, 51, 127},
                                                     {0xE0, 10457 & 0x7F, 10457 >> 7}}));
}

TEST_F(KeyToneTest, TheChosenVoiceGoesOutAsAProgramChange)
{
    // The voice takes effect through pSoundPropsApply and goes out as program 23 ahead of the
    // note.
    sound.soundProps().voice = 23;
    sound.pSoundPropsApply();
    sound.pKeyPressTone('A');
    EXPECT_EQ(sentSinceLast(), std::vector<Message>({{0xC0, 23}, kNoteOnA, kBendA}));
}

TEST_F(KeyToneTest, ManualControlSoundsTheSliderPitchAndVolumeForEveryKey)
{
    SoundProps& props = sound.soundProps();
    props.useManual = true;
    props.pitch = 440;
    props.volume = 50;
    sound.pSoundPropsApply();
    // Under manual control the key code no longer matters. A, Z and Backspace all sound 440 Hz as
    // note 69 with bend 8416 (low byte 96, high 65), at velocity 64 from 50 %.
    for (int key : {int('A'), int('Z'), 8}) {
        SCOPED_TRACE(key);
        sound.pKeyPressTone(key);
        const std::vector<Message> sent = sentSinceLast();
        ASSERT_GE(sent.size(), 2u);
        // The note on is second to last because the bend follows it.
        EXPECT_EQ(sent[sent.size() - 2], Message({0x90, 69, 64}));
        EXPECT_EQ(sent.back(), Message({0xE0, 8416 & 0x7F, 8416 >> 7}));
    }
    // Manual control off again: the key's own pitch and full volume.
    props.useManual = false;
    sound.pSoundPropsApply();
    sound.pKeyPressTone('A');
    const std::vector<Message> sent = sentSinceLast();
    // Only the note on is checked: 'A' again sounds its own note 87 at 127.
    EXPECT_EQ(sent[sent.size() - 2], kNoteOnA);
}

TEST_F(KeyToneTest, ManualControlBeforeThePitchSliderMovedSoundsNoteZero)
{
    // Key A first computes a bend of 11459. Switching to manual control while the pitch and volume
    // are still 0 then sets note 0 and velocity 0 at once, with no key pressed.
    sound.pKeyPressTone('A');
    sound.soundProps().useManual = true;
    sound.pSoundPropsApply();
    EXPECT_EQ(sound.toneChannel().note, 0);
    EXPECT_EQ(sound.toneChannel().velocity, 0);
    // The bend stays the one the key last computed.
    EXPECT_EQ(sound.toneChannel().bend, 11459);
    EXPECT_EQ(sound.toneParams().period, 2000);
}

TEST_F(KeyToneTest, VelocityRoundsHalfToEven)
{
    SoundProps& props = sound.soundProps();
    props.useManual = true;
    props.pitch = 440;
    struct Case {
        int volume;
        int velocity;
    };
    // 50 % is 63.5 and 70 % is 88.9; 2 % is 2.54.
    for (const Case& c : {Case{50, 64}, Case{70, 89}, Case{2, 3}, Case{100, 127}, Case{0, 0}}) {
        SCOPED_TRACE(c.volume);
        props.volume = c.volume;
        sound.pSoundPropsApply();
        EXPECT_EQ(sound.toneChannel().velocity, c.velocity);
    }
}

TEST_F(KeyToneTest, WithoutADeviceTypingGoesOnAndTheFailuresAreLogged)
{
    // The mapper refuses with the missing-sequencer error, so no message reaches the output.
    output.mapper = RecordingMidiOutput::refusal(int(MidiOutError::NoSequencer));
    sound.pKeyPressTone('A');
    sound.pKeyPressTone('B');
    EXPECT_TRUE(output.sent.empty());
    const QStringList lines =
        midi.pMidiErrorLogText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Each failed step is logged as a numbered line ending in CR LF. The device start fails at
    // GetDevCaps, and then the first key's program change, note on and bend fail in that order.
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("001:  [GetDevCaps]  (6) "));
    EXPECT_TRUE(lines[1].startsWith("002:  [Prog Change]  (5) "));
    EXPECT_TRUE(lines[2].startsWith("003:  [Note On]  (5) "));
    EXPECT_TRUE(lines[3].startsWith("004:  [Bend]  (5) "));
    // The device start runs once a run: the second key does not enumerate again.
    EXPECT_EQ(lines.filter("GetDevCaps").size(), 1);
}

TEST_F(KeyToneTest, AfterACloseTheNextToneOpensTheDeviceAgain)
{
    sound.pKeyPressTone('A');
    // Closing the generator closes the device and stops the timer.
    sound.pSoundGenClose();
    EXPECT_FALSE(output.openId);
    EXPECT_FALSE(timer.armed);
    sentSinceLast();
    // The main window opened again from the launcher: its first key sounds.
    sound.pKeyPressTone('A');
    EXPECT_EQ(output.opened, std::vector<int>({-1, -1}));
    // The reopened run still ends the note A left from before the close, then sends the program
    // change again as a first tone does.
    EXPECT_EQ(sentSinceLast(), std::vector<Message>({kNoteOffA, kProgram0, kNoteOnA, kBendA}));
    EXPECT_EQ(midi.pMidiErrorLogText(), "");
}

} // namespace
