// The MIDI output layer: enumeration, open and close, short messages and the error log.
#include "effects/sound/modMIDIAPI.h"

#include <algorithm>

namespace {

// Note off is also sent with this status byte, with velocity 0. The channel is ORed into the low
// four bits of each status byte.
constexpr std::uint8_t kNoteOn = 0x90;
constexpr std::uint8_t kProgramChange = 0xC0;
constexpr std::uint8_t kPitchBend = 0xE0;
// Only the capabilities block is cut to this length. The device-list line keeps the full product
// name.
constexpr int kProductNameShown = 21;
const QString kCrLf = QStringLiteral("\r\n");

// One device's capabilities block: nine lines, the last without a line end.
QString capsBlock(const MidiOutCaps& caps)
{
    const QString name = QString::fromStdString(caps.productName).left(kProductNameShown);
    return QStringList{
        QStringLiteral("Product name: ") + name,
        QStringLiteral("Manufacturer ID: ") + QString::number(caps.manufacturerId),
        QStringLiteral("Product ID: ") + QString::number(caps.productId),
        QStringLiteral("Driver version: ") + QString::number(caps.driverVersion),
        QStringLiteral("Device type: ") + QString::number(caps.technology),
        QStringLiteral("Voices: ") + QString::number(caps.voices),
        QStringLiteral("Max Notes: ") + QString::number(caps.notes),
        QStringLiteral("MIDI Channels: ") + QString::number(caps.channelMask),
        QStringLiteral("Supported: ") + QString::number(caps.support),
    }.join(kCrLf);
}

} // namespace

// On false, line and block are left untouched, so the caller must not use them.
bool modMIDIAPI::queryDevice(int deviceId, QString& line, QString& block)
{
    MidiOutCaps caps;
    const int result = m_output.deviceCaps(deviceId, caps);
    if (result != 0) {
        // Only the mapper's silence is worth a line: a device that does not answer is skipped.
        if (deviceId == MidiOutput::kMapper)
            pMidiErrorLog("GetDevCaps", result);
        return false;
    }
    line = QString::number(deviceId) + QStringLiteral(": ") +
           QString::fromStdString(caps.productName);
    block = capsBlock(caps);
    return true;
}

int modMIDIAPI::pMidiOutDevicesEnum(int& deviceId)
{
    m_state.deviceList = QStringList{QString()};
    m_state.deviceCount = 0;
    std::optional<int> chosen;
    QString capsText, line, block;
    if (queryDevice(MidiOutput::kMapper, line, block)) {
        m_state.deviceList[0] = line;
        m_state.deviceCount = 1;
        chosen = MidiOutput::kMapper;
        capsText = block;
    }
    const int devices = m_output.deviceCount();
    for (int id = 0; id < devices; ++id) {
        if (!queryDevice(id, line, block))
            continue;
        if (m_state.deviceList.size() <= m_state.deviceCount)
            m_state.deviceList.append(QString());
        m_state.deviceList[m_state.deviceCount] = line;
        ++m_state.deviceCount;
        if (!chosen)
            chosen = id;
        // Each device block is preceded by two CR LF pairs. Without the mapper, the text therefore
        // begins with CR LF CR LF.
        capsText += kCrLf + kCrLf + block;
    }
    // The caps text is replaced even when no device answers; it is then empty. On -1, deviceId
    // keeps its old value.
    m_state.capsText = capsText;
    if (!chosen)
        return -1;
    deviceId = *chosen;
    return 0;
}

QString modMIDIAPI::pMidiDevName(int index) const
{
    if (index < 0 || index >= m_state.deviceList.size())
        return {};
    return m_state.deviceList[index];
}

int modMIDIAPI::pMidiOutOpen(int deviceId)
{
    // Closes any open device first, so at most one stays open. The -1 returned when nothing is
    // open is ignored here.
    pMidiOutClose();
    const int result = m_output.open(deviceId);
    if (result != 0) {
        pMidiErrorLog("Open", result);
        return -1;
    }
    m_state.deviceOpen = true;
    return 0;
}

int modMIDIAPI::pMidiOutClose()
{
    if (!m_state.deviceOpen)
        return -1;
    const int result = m_output.close();
    // The flag is cleared even when the close fails. Later sends then take the NotOpen path
    // instead of using the old handle.
    m_state.deviceOpen = false;
    if (result != 0) {
        pMidiErrorLog("Close", result);
        return -1;
    }
    return 0;
}

int modMIDIAPI::shortMsg(std::string_view callName, std::array<std::uint8_t, 3> bytes, int count)
{
    // With no device open there is no handle to send to, and the system refuses the handle.
    const int result = m_state.deviceOpen
                           ? m_output.send(std::span(bytes.data(), std::size_t(count)))
                           : int(MidiOutError::NotOpen);
    if (result != 0) {
        pMidiErrorLog(callName, result);
        return -1;
    }
    return 0;
}

int modMIDIAPI::pMidiNoteOn(int channel, int note, int velocity, int bend)
{
    const int noteResult = shortMsg(
        "Note On", {std::uint8_t(kNoteOn | channel), std::uint8_t(note), std::uint8_t(velocity)},
        3);
    // The bend is sent even when the note on failed. The result is -1 if either message failed.
    const int bendResult = pMidiPitchBend(channel, bend);
    return noteResult == 0 && bendResult == 0 ? 0 : -1;
}

int modMIDIAPI::pMidiPitchBend(int channel, int bend)
{
    // Low seven bits first, then the next seven: 8192, the centre, is 0 and 64.
    return shortMsg("Bend",
                    {std::uint8_t(kPitchBend | channel), std::uint8_t(bend & 0x7F),
                     std::uint8_t((bend & 0x7F80) / 128)},
                    3);
}

int modMIDIAPI::pMidiNoteOff(int channel, int note)
{
    // Velocity 0 in a note-on message ends the note.
    return shortMsg("Note Off", {std::uint8_t(kNoteOn | channel), std::uint8_t(note), 0}, 3);
}

int modMIDIAPI::pMidiProgramChange(int channel, int voice)
{
    // A count of 2 leaves the trailing 0 unsent, because a program change has one data byte.
    return shortMsg("Prog Change", {std::uint8_t(kProgramChange | channel), std::uint8_t(voice), 0},
                    2);
}

void modMIDIAPI::pMidiErrorLog(std::string_view callName, int errorCode)
{
    // Every failure is counted, capped at 999, but only failures 1 to 19 get a log line. The 20th
    // is counted and not logged. The number is padded to three digits, as in "001".
    m_state.errorCount = std::min(m_state.errorCount + 1, kErrorCountMax);
    if (m_state.errorCount > kLoggedFailuresMax)
        return;
    QString line = kCrLf + QStringLiteral("%1:  [").arg(m_state.errorCount, 3, 10, QChar('0')) +
                   QString::fromUtf8(callName.data(), qsizetype(callName.size())) +
                   QStringLiteral("]  ");
    // Codes with no known text are still counted and logged, without a number.
    if (const std::optional<std::string> text = midiOutErrorText(errorCode))
        line += QStringLiteral("(%1) ").arg(errorCode) + QString::fromStdString(*text);
    else
        line += QStringLiteral("Invalid Midi Error Code");
    m_state.errorLog += line;
}
