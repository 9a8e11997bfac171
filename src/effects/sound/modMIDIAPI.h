// The program's one path to sound synthesis: the MIDI output devices with their capabilities text,
// one open device, the channel messages the key tones send, and a numbered log of the failed calls
// that the sound diagnostics view shows. It also keeps the voice list of the sound properties.
#pragma once

#include "platform/MidiOutput.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <string_view>

class modMIDIAPI {
public:
    // The error log keeps a line for the first failures only; the count stops at its maximum.
    static constexpr int kLoggedFailuresMax = 19;
    static constexpr int kErrorCountMax = 999;
    static constexpr int kVoiceCount = 128;
    // The General MIDI voices as the list shows them: the twelve that suit the key tones best
    // first, then the others in program order.
    static const std::array<const char*, kVoiceCount> kVoiceLines;

    explicit modMIDIAPI(MidiOutput& output) : m_output(output) {}

    // Rebuilds the device list and the capabilities text: the mapper first, then every device that
    // answers. 0 with deviceId set to the mapper when it answers, else to the first device that
    // does; -1 when none answers.
    int pMidiOutDevicesEnum(int& deviceId);
    int pMidiDevCount() const { return m_state.deviceCount; }
    // The device-list line at index; "" outside the list.
    QString pMidiDevName(int index) const;
    QString pMidiDevCapsText() const { return m_state.capsText; }
    QString pMidiErrorLogText() const { return m_state.errorLog; }

    // Results: 0 success, -1 failure (logged under the call's name).
    int pMidiOutOpen(int deviceId);
    // -1 at once, with nothing logged, when no device is open.
    int pMidiOutClose();
    // Note on, then always the pitch bend of the same channel.
    int pMidiNoteOn(int channel, int note, int velocity, int bend);
    int pMidiPitchBend(int channel, int bend);
    // A note on with velocity 0.
    int pMidiNoteOff(int channel, int note);
    int pMidiProgramChange(int channel, int voice);
    // Counts a failure and, for the first ones of the run, adds a line to the log.
    void pMidiErrorLog(std::string_view callName, int errorCode);

    // The voice list of the sound properties: listAdd appends one line to the list box.
    using ListAdd = std::function<void(const QString& line)>;
    void pMidiVoicesFill(ListAdd listAdd);
    void pListAdd(const QString& text);
    // The list index of a voice; 0 for a voice outside 0..127.
    int pMidiVoiceListIndex(int voice) const;

    bool deviceOpen() const { return m_state.deviceOpen; }
    int errorCount() const { return m_state.errorCount; }

private:
    // Sends one message of count bytes, logging a failure under callName.
    int shortMsg(std::string_view callName, std::array<std::uint8_t, 3> bytes, int count);
    // The device's list line and capabilities block, when it answers.
    bool queryDevice(int deviceId, QString& line, QString& block);

    struct MidiOutState {
        bool deviceOpen = false;   // a device is open (the handle is not 0)
        int errorCount = 0;        // failures so far, held at kErrorCountMax
        QStringList deviceList;    // "id: name", the mapper first when it answers
        int deviceCount = 0;       // lines in the device list
        QString capsText;          // the blocks of the last enumeration
        QString errorLog;          // one CR LF and a line per logged failure; never cleared
        ListAdd voiceListAdd;      // the voice list box being filled
        int voiceItemCounter = 0;  // lines added to it so far
        std::array<int, kVoiceCount> voiceListIndex{}; // voice number to list index
        bool voiceTableDone = false; // the table above is filled for the run
    };

    MidiOutput& m_output;
    MidiOutState m_state;
};

// The voice number a voice line begins with ("023: Tango Accordion" is 23); none when its first
// three characters hold no number.
std::optional<int> voiceNumberOf(const QString& line);
