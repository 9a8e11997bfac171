// The system's MIDI output as the sound layer uses it: numbered output devices with a capability
// record, one open device at a time, and short channel messages sent to it. Every call answers 0
// for success or one of our error codes, so a machine without MIDI is a normal state.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What a device reports about itself. The numbers keep the widths of the record the sound layer
// prints: 16-bit fields and 32-bit fields, signed.
struct MidiOutCaps {
    std::int16_t manufacturerId = 0;
    std::int16_t productId = 0;
    std::int32_t driverVersion = 0;
    std::string productName; // whole; the capabilities text shortens it, the device list not
    std::int16_t technology = 0;  // 5 for the mapper, 0 where the system does not say
    std::int16_t voices = 0;
    std::int16_t notes = 0;
    std::int16_t channelMask = -1; // all 16 channels
    std::int32_t support = 0;
};

// Our error codes. A code's text comes from midiOutErrorText.
enum class MidiOutError : int {
    Unspecified = 1,
    BadDeviceId = 2,
    NoPorts = 3,
    OpenFailed = 4,
    NotOpen = 5,
    NoSequencer = 6,
    NoMemory = 7,
    SendFailed = 8,
    BadMessage = 11,
};

class MidiOutput {
public:
    // The device id of the mapper, which stands for the most synthesizer-like port.
    static constexpr int kMapper = -1;

    virtual ~MidiOutput() = default;
    // The number of output devices, ids 0 to count - 1; 0 when there is no MIDI system.
    virtual int deviceCount() = 0;
    // Fills caps for deviceId (kMapper or 0 to count - 1); 0, or an error code.
    virtual int deviceCaps(int deviceId, MidiOutCaps& caps) = 0;
    // Opens deviceId, closing a device left open; 0, or an error code.
    virtual int open(int deviceId) = 0;
    // Sends one channel message of one to three bytes to the open device; 0, or an error code
    // (NotOpen while no device is open).
    virtual int send(std::span<const std::uint8_t> message) = 0;
    // Closes the open device; 0, or NotOpen when none is open.
    virtual int close() = 0;
};

// The text of one of our error codes; none for a code that is not ours.
std::optional<std::string> midiOutErrorText(int code);

// The port the mapper plays on, from the port names in device order: a software synthesizer
// (FluidSynth, TiMidity) first, then any port that calls itself a synth, then any port but the
// silent "Midi Through", else port 0. -1 when there is no port.
int mostSynthLikePort(const std::vector<std::string>& names);
