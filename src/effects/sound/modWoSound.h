// Key tones: a typed key sounds a short MIDI note whose pitch follows the key. This module holds
// the tone parameters and the sound properties' values, turns a frequency into a note and a pitch
// bend, starts the MIDI device, plays the key-tone channel and ends each note on the note timer.
#pragma once

#include "effects/sound/modMIDIAPI.h"

// The one-shot timer that ends a key tone; the window that hosts it calls tmrNote_Timer.
class NoteTimer {
public:
    virtual ~NoteTimer() = default;
    // Starts the wait again from now.
    virtual void arm(int intervalMs) = 0;
    virtual void stop() = 0;
};

// The tone request of the keys and what is derived from it.
struct ToneParams {
    int channel = 0;           // the key tones' MIDI channel; nothing sets it
    int voice = 0;             // General MIDI program 0..127
    bool useManual = false;    // the sound properties' sliders replace the key's values
    int volume = 0;            // %
    int manualRate = 0;        // per minute
    int manualPitch = 0;       // Hz
    int manualDuration = 0;    // ms
    int manualVolume = 0;      // %
    int rate = 0;              // per minute
    int pitch = 0;             // Hz
    int duration = 0;          // ms
    int period = 0;            // one minute divided by the rate, in ms; nothing plays it
    int note = 0;
    int bend = 0;
    int velocity = 0;
    // Each request beside the value last applied, so that an unchanged key recomputes nothing.
    float requestedRate = 0, lastRate = 0;
    float requestedPitch = 0, lastPitch = 0;
    float requestedDuration = 0, lastDuration = 0;
    float requestedVolume = 0, lastVolume = 0;
};

// The key-tone channel as it is played. Duration and period ride along unplayed: a key tone
// lasts until the note timer fires or the next tone starts.
struct ToneChannel {
    int channel = 0;
    int voice = 0;
    int currentVoice = 0; // the program last sent; -1 when unknown, so the next tone sends one
    int duration = 0;
    int period = 0;
    int note = 0;
    int bend = 0;
    int velocity = 0;
    int lastNote = 0;     // the note last started; 0 for none
};

// The sound properties dialog's values: they last for the run and are never saved.
struct SoundProps {
    int voice = 0;
    bool useManual = false;
    int rate = 0;     // beats per minute
    int pitch = 0;    // Hz
    int duration = 0; // ms
    int volume = 0;   // %
};

class modWoSound {
public:
    static constexpr int kNoteMs = 50;

    modWoSound(modMIDIAPI& midi, NoteTimer& noteTimer) : m_midi(midi), m_noteTimer(noteTimer) {}

    // One key tone for a virtual-key code: (code AND 255) x 20 Hz, 660 Hz for code 0.
    void pKeyPressTone(int keyCode);
    // The sound properties into the tone parameters, then everything derived again.
    void pSoundPropsApply();
    void pToneParamsUpdate();
    // Note and upward bend (8192..12287, 4095 steps to a semitone) for 20..15000 Hz: 0. Outside,
    // note 0, the bend left as it was, and -1.
    static int pFreqToMidi(int freqHz, int& note, int& bend);

    // The sound window's part: the device start, one tone, and the note timer's end of it.
    void pInitMidi();
    void pPlaySingleTone(int& result);
    void tmrNote_Timer();
    // The main window is closing: the device closes, the pending note end is dropped, and the next
    // tone or diagnostics view starts the device afresh.
    void pSoundGenClose();

    SoundProps& soundProps() { return m_props; }
    const ToneParams& toneParams() const { return m_tone; }
    const ToneChannel& toneChannel() const { return m_channel; }
    bool started() const { return m_started; }

private:
    modMIDIAPI& m_midi;
    NoteTimer& m_noteTimer;
    ToneParams m_tone;
    ToneChannel m_channel;
    SoundProps m_props;
    int m_deviceId = 0;     // the device the start chose; -1 is the mapper
    bool m_started = false; // the device start has run since the program or the last close
};
