// MIDI output through RtMidi on the ALSA sequencer. The ALSA interface is asked for by name: left
// to choose, RtMidi falls back to JACK, which crashes without a JACK server. No RtMidi error ever
// leaves this class; each becomes one of our error codes.
#pragma once

#include "platform/MidiOutput.h"

#include <memory>
#include <string>
#include <vector>

class RtMidiOut;

class RtMidiOutput final : public MidiOutput {
public:
    RtMidiOutput();
    ~RtMidiOutput() override;

    int deviceCount() override;
    // The mapper's query begins every enumeration, so it is also where an ALSA client that could
    // not be made before is tried again.
    int deviceCaps(int deviceId, MidiOutCaps& caps) override;
    int open(int deviceId) override;
    int send(std::span<const std::uint8_t> message) override;
    int close() override;

    // What RtMidi said about the last failure, for a developer's eyes; empty when it said nothing.
    const std::string& lastErrorText() const { return m_errorText; }

    // RtMidi's error callback: errors are noted here instead of thrown.
    void noteError(int rtMidiType, const std::string& text);

private:
    // Makes the ALSA client when there is none; 0, or the error code of the failure.
    int makeClient();
    std::vector<std::string> portNames();
    // Starts a call that reports through noteError.
    void beginCall() { m_failed = false; }

    std::unique_ptr<RtMidiOut> m_out;
    int m_clientError = 0;     // why the client could not be made; 0 while it exists
    bool m_failed = false;     // noteError was told of an error since beginCall
    int m_failedType = 0;      // RtMidi's type of that error
    std::string m_errorText;
};
