// Our texts for the MIDI output error codes, and the mapper's choice of port.
#include "platform/MidiOutput.h"

#include <QString>

#include <algorithm>
#include <array>

namespace {

struct ErrorText {
    MidiOutError code;
    const char* text;
};

constexpr std::array<ErrorText, 9> kErrorTexts = {{
    {MidiOutError::Unspecified, "The MIDI system reported an error."},
    {MidiOutError::BadDeviceId, "There is no MIDI output device with this number."},
    {MidiOutError::NoPorts, "There is no MIDI output port for the mapper."},
    {MidiOutError::OpenFailed, "The MIDI output port could not be opened."},
    {MidiOutError::NotOpen, "No MIDI output device is open."},
    {MidiOutError::NoSequencer, "The ALSA sequencer is missing (/dev/snd/seq)."},
    {MidiOutError::NoMemory, "The MIDI system ran out of memory."},
    {MidiOutError::SendFailed, "The MIDI output port refused the message."},
    {MidiOutError::BadMessage, "The message is not a valid MIDI message."},
}};

// How much a port sounds like a General MIDI synthesizer: the higher the better.
int synthScore(const std::string& name)
{
    const QString lower = QString::fromStdString(name).toLower();
    if (lower.contains(QLatin1String("fluid")) || lower.contains(QLatin1String("timidity")))
        return 3;
    if (lower.contains(QLatin1String("synth")))
        return 2;
    // The kernel's through port forwards what it gets and makes no sound of its own.
    if (!lower.contains(QLatin1String("midi through")))
        return 1;
    return 0;
}

} // namespace

std::optional<std::string> midiOutErrorText(int code)
{
    for (const ErrorText& entry : kErrorTexts) {
        if (int(entry.code) == code)
            return std::string(entry.text);
    }
    return std::nullopt;
}

int mostSynthLikePort(const std::vector<std::string>& names)
{
    int best = -1;
    int bestScore = -1;
    for (int i = 0; i < int(names.size()); ++i) {
        const int score = synthScore(names[std::size_t(i)]);
        if (score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}
