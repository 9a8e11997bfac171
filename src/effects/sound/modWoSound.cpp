// Key tones: the request of a key, the derived note values, and the play on the key-tone channel.
#include "effects/sound/modWoSound.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// The key tones' fixed request, and what a request of 0 stands for.
constexpr float kKeyRate = 60, kKeyDuration = 150, kKeyVolume = 100;
constexpr float kDefaultPitch = 660, kDefaultDuration = 100;
constexpr int kHzPerKeyCode = 20;
constexpr int kManualPeriodWithoutRate = 2000;

// Copies a request into its last-applied value and the tone field; true when it changed.
bool takeRequest(float requested, float& last, int& field)
{
    if (last == requested)
        return false;
    last = requested;
    field = roundHalfEven(requested);
    return true;
}

int velocityOf(int volumePercent)
{
    return roundHalfEven(volumePercent * 127 / 100.0);
}

} // namespace

void modWoSound::pKeyPressTone(int keyCode)
{
    ToneParams& t = m_tone;
    t.requestedPitch = float((keyCode & 255) * kHzPerKeyCode);
    t.requestedRate = kKeyRate;
    t.requestedDuration = kKeyDuration;
    t.requestedVolume = kKeyVolume;
    if (t.requestedPitch == 0)
        t.requestedPitch = kDefaultPitch;
    if (t.requestedDuration == 0)
        t.requestedDuration = kDefaultDuration;
    bool changed = takeRequest(t.requestedRate, t.lastRate, t.rate);
    changed = takeRequest(t.requestedPitch, t.lastPitch, t.pitch) || changed;
    changed = takeRequest(t.requestedDuration, t.lastDuration, t.duration) || changed;
    changed = takeRequest(t.requestedVolume, t.lastVolume, t.volume) || changed;
    if (changed)
        pToneParamsUpdate();
    int result = 0;
    pPlaySingleTone(result);
}

void modWoSound::pSoundPropsApply()
{
    m_tone.voice = m_props.voice;
    m_tone.useManual = m_props.useManual;
    m_tone.manualRate = m_props.rate;
    m_tone.manualPitch = m_props.pitch;
    m_tone.manualDuration = m_props.duration;
    m_tone.manualVolume = m_props.volume;
    pToneParamsUpdate();
}

void modWoSound::pToneParamsUpdate()
{
    ToneParams& t = m_tone;
    if (t.useManual) {
        pFreqToMidi(t.manualPitch, t.note, t.bend);
        t.velocity = velocityOf(t.manualVolume);
        t.period = t.manualRate >= 1 ? roundHalfEven(60.0 / t.manualRate * 1000)
                                     : kManualPeriodWithoutRate;
    } else {
        t.rate = std::clamp(t.rate, 10, 300);
        t.pitch = std::clamp(t.pitch, 20, 15000);
        t.duration = std::clamp(t.duration, 20, 400);
        t.volume = std::clamp(t.volume, 0, 100);
        pFreqToMidi(t.pitch, t.note, t.bend);
        t.velocity = velocityOf(t.volume);
        t.period = roundHalfEven(60.0 / t.rate * 1000);
    }
    m_channel.channel = t.channel;
    m_channel.voice = t.voice;
    m_channel.note = t.note;
    m_channel.bend = t.bend;
    m_channel.velocity = t.velocity;
    m_channel.duration = t.useManual ? t.manualDuration : t.duration;
    m_channel.period = t.period;
}

int modWoSound::pFreqToMidi(int freqHz, int& note, int& bend)
{
    if (freqHz < 20 || freqHz > 15000) {
        note = 0;
        return -1;
    }
    // 8.1758 Hz is note 0 and 17.301 semitones make one natural-log unit. The value is kept in
    // single precision on purpose: the bends of the key tones follow from that rounding.
    const float x = float(std::log(freqHz / 8.1758) * 17.301 + 0.1);
    note = int(std::floor(x));
    bend = roundHalfEven((double(x) - note) * 4095 + 8192);
    return 0;
}

void modWoSound::pInitMidi()
{
    if (m_started)
        return;
    m_started = true;
    if (m_midi.pMidiOutDevicesEnum(m_deviceId) == 0)
        m_midi.pMidiOutOpen(m_deviceId);
    m_channel.currentVoice = -1;
}

void modWoSound::pPlaySingleTone(int& result)
{
    // The device starts before the first message, so the first key of a run sounds too.
    pInitMidi();
    ToneChannel& c = m_channel;
    if (c.lastNote > 0)
        m_midi.pMidiNoteOff(c.channel, c.lastNote);
    if (c.voice != c.currentVoice) {
        c.currentVoice = c.voice;
        m_midi.pMidiProgramChange(c.channel, c.voice);
    }
    m_midi.pMidiNoteOn(c.channel, c.note, c.velocity, c.bend);
    c.lastNote = c.note;
    m_noteTimer.arm(kNoteMs);
    result = 0;
}

void modWoSound::tmrNote_Timer()
{
    m_noteTimer.stop();
    m_midi.pMidiNoteOff(m_channel.channel, m_channel.lastNote);
    // The voice counts as unknown now, so the next tone sends its program change again.
    m_channel.currentVoice = -1;
}

void modWoSound::pSoundGenClose()
{
    m_noteTimer.stop();
    m_midi.pMidiOutClose();
    m_started = false;
}
