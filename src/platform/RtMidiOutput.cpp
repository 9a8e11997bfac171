// MIDI output through RtMidi on the ALSA sequencer.
#include "platform/RtMidiOutput.h"

#include <RtMidi.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <sstream>

namespace {

constexpr const char* kClientName = "QV Coder";
constexpr const char* kMapperName = "MIDI Mapper -> ";
constexpr std::int16_t kMapperTechnology = 5;

int code(MidiOutError error)
{
    return int(error);
}

// Our code for an RtMidi error; what the call was doing decides what a driver error means.
int codeFor(int rtMidiType, MidiOutError driverError)
{
    switch (RtMidiError::Type(rtMidiType)) {
    case RtMidiError::NO_DEVICES_FOUND: return code(MidiOutError::NoPorts);
    case RtMidiError::INVALID_DEVICE: return code(MidiOutError::BadDeviceId);
    case RtMidiError::MEMORY_ERROR: return code(MidiOutError::NoMemory);
    case RtMidiError::INVALID_PARAMETER: return code(MidiOutError::BadMessage);
    case RtMidiError::DRIVER_ERROR: return code(driverError);
    default: return code(MidiOutError::Unspecified);
    }
}

void onRtMidiError(RtMidiError::Type type, const std::string& text, void* userData)
{
    static_cast<RtMidiOutput*>(userData)->noteError(int(type), text);
}

// ALSA's library writes its own line to standard error when the sequencer device is missing;
// that case is ours to report, in the MIDI error log, so the line is kept quiet.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// The library's version as a driver version: major in the high byte, minor in the low one.
std::int32_t rtMidiVersion()
{
    int major = 0, minor = 0;
    std::sscanf(RtMidi::getVersion().c_str(), "%d.%d", &major, &minor);
    return (major << 8) | (minor & 0xFF);
}

} // namespace

RtMidiOutput::RtMidiOutput() = default;

RtMidiOutput::~RtMidiOutput()
{
    close();
}

void RtMidiOutput::noteError(int rtMidiType, const std::string& text)
{
    if (rtMidiType == RtMidiError::WARNING || rtMidiType == RtMidiError::DEBUG_WARNING)
        return;
    m_failed = true;
    m_failedType = rtMidiType;
    m_errorText = text;
}

int RtMidiOutput::makeClient()
{
    if (m_out)
        return 0;
    std::vector<RtMidi::Api> apis;
    RtMidi::getCompiledApi(apis);
    // Without ALSA support RtMidi would quietly take another interface instead.
    if (std::find(apis.begin(), apis.end(), RtMidi::LINUX_ALSA) == apis.end()) {
        m_clientError = code(MidiOutError::NoSequencer);
        return m_clientError;
    }
    // RtMidi writes its own error to standard error before it throws; the log here tells it.
    std::ostringstream rtMidiLine;
    std::streambuf* standardError = std::cerr.rdbuf(rtMidiLine.rdbuf());
    snd_lib_error_set_handler(quietAlsa);
    try {
        m_out = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, kClientName);
        m_out->setErrorCallback(onRtMidiError, this);
        m_clientError = 0;
    } catch (const RtMidiError& error) {
        m_errorText = error.getMessage();
        m_clientError = codeFor(error.getType(), MidiOutError::NoSequencer);
    } catch (const std::exception& error) {
        m_errorText = error.what();
        m_clientError = code(MidiOutError::Unspecified);
    }
    snd_lib_error_set_handler(nullptr);
    std::cerr.rdbuf(standardError);
    if (m_out && m_out->getCurrentApi() != RtMidi::LINUX_ALSA) {
        m_out.reset();
        m_clientError = code(MidiOutError::NoSequencer);
    }
    return m_clientError;
}

std::vector<std::string> RtMidiOutput::portNames()
{
    std::vector<std::string> names;
    if (!m_out)
        return names;
    const unsigned count = m_out->getPortCount();
    for (unsigned i = 0; i < count; ++i)
        names.push_back(m_out->getPortName(i));
    return names;
}

int RtMidiOutput::deviceCount()
{
    return m_out ? int(std::min(m_out->getPortCount(), 0x7FFFu)) : 0;
}

int RtMidiOutput::deviceCaps(int deviceId, MidiOutCaps& caps)
{
    if (deviceId == kMapper) {
        if (const int failure = makeClient())
            return failure;
    } else if (!m_out) {
        return code(MidiOutError::NoSequencer);
    }
    const std::vector<std::string> names = portNames();
    std::string name;
    if (deviceId == kMapper) {
        const int port = mostSynthLikePort(names);
        if (port < 0)
            return code(MidiOutError::NoPorts);
        name = kMapperName + names[std::size_t(port)];
    } else if (deviceId >= 0 && deviceId < int(names.size())) {
        name = names[std::size_t(deviceId)];
    }
    // A port that went away since it was counted has no name.
    if (name.empty())
        return code(MidiOutError::BadDeviceId);
    caps = MidiOutCaps{};
    caps.productName = name;
    caps.driverVersion = rtMidiVersion();
    if (deviceId == kMapper)
        caps.technology = kMapperTechnology;
    return 0;
}

int RtMidiOutput::open(int deviceId)
{
    if (!m_out)
        return m_clientError ? m_clientError : code(MidiOutError::NoSequencer);
    close();
    const std::vector<std::string> names = portNames();
    const int port = deviceId == kMapper ? mostSynthLikePort(names) : deviceId;
    if (port < 0 || port >= int(names.size()))
        return code(deviceId == kMapper ? MidiOutError::NoPorts : MidiOutError::BadDeviceId);
    beginCall();
    m_out->openPort(unsigned(port), kClientName);
    if (m_failed || !m_out->isPortOpen())
        return m_failed ? codeFor(m_failedType, MidiOutError::OpenFailed)
                        : code(MidiOutError::OpenFailed);
    return 0;
}

int RtMidiOutput::send(std::span<const std::uint8_t> message)
{
    if (!m_out || !m_out->isPortOpen())
        return code(MidiOutError::NotOpen);
    beginCall();
    m_out->sendMessage(message.data(), message.size());
    return m_failed ? codeFor(m_failedType, MidiOutError::SendFailed) : 0;
}

int RtMidiOutput::close()
{
    if (!m_out || !m_out->isPortOpen())
        return code(MidiOutError::NotOpen);
    m_out->closePort();
    return 0;
}
