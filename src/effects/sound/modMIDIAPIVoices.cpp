// The General MIDI voice list of the sound properties and its voice-to-line table.
#include "effects/sound/modMIDIAPI.h"

// pListAdd maps each voice number to its position in this array. Changing the order therefore
// changes every list index: "000: Piano 1" is the 13th entry, so voice 0 maps to index 12.
const std::array<const char*, modMIDIAPI::kVoiceCount> modMIDIAPI::kVoiceLines = {
    "023: Tango Accordion", "016: Organ 1", "005: Electric Piano 2", "024: Nylon-str Guitar",
    "079: Ocarina", "026: Jazz Guitar", "033: Fingered Bass", "054: SynVox", "071: Clarinet",
    "080: Square Wave", "086: 5th Saw Wave", "087: Bass&Lead", "000: Piano 1", "001: Piano 2",
    "002: Piano 3", "003: Honky-tonk", "004: Electric Piano 1", "006: Harpsichord",
    "007: Clavinet", "008: Celesta", "009: Glockenspiel", "010: Music Box", "011: Vibraphone",
    "012: Marimba", "013: Xylophone", "014: Tubular bell", "015: Dulcimer", "017: Organ 2",
    "018: Organ 3", "019: Church Organ 1", "020: Reed Organ", "021: Accordion Fr",
    "022: Harmonica", "025: Steel-str Guitar", "027: Clean Guitar", "028: Muted Guitar",
    "029: Overdrive Guitar", "030: Distortion Guitar", "031: Guitar Harmonics",
    "032: Acoustic Bass", "034: Picked Bass", "035: Fretless Bass", "036: Slap Bass 1",
    "037: Slap Bass 2", "038: Synth Bass 1", "039: Synth Bass 2", "040: Violin", "041: Viola",
    "042: Cello", "043: Contrabass", "044: Tremolo String", "045: Pizzicato", "046: Harp",
    "047: Timpani", "048: Strings", "049: Slow Str.", "050: Syn String 1", "051: Syn String 2",
    "052: Choir Aahs", "053: Voice Oohs", "055: Orchestra Hit", "056: Trumpet", "057: Trombone",
    "058: Tuba", "059: Muted Trumpet", "060: French Horn", "061: Brass 1", "062: Synth Brass 1",
    "063: Synth Brass 2", "064: Soprano Sax", "065: Alto Sax", "066: Tenor Sax",
    "067: Baritone Sax", "068: Oboe", "069: English Horn", "070: Basson", "072: Piccolo",
    "073: Flute", "074: Recorder", "075: Pan Flute", "076: Bottle Blow", "077: Shakuhachi",
    "078: Whistle", "081: Saw Wave", "082: Syn. Calliope", "083: Chiffer Lead", "084: Charang",
    "085: Solo Vox", "088: Fantasia", "089: Warm Pad", "090: PolySynth", "091: Space Voice",
    "092: Bowed Glass", "093: Metal Pad", "094: Halo Pad", "095: Sweep Pad", "096: Ice Rain",
    "097: Sound Track", "098: Crystal", "099: Atmosphere", "100: Brightness", "101: Goblin",
    "102: Echo Drops", "103: Star Theme", "104: Sitar", "105: Banjo", "106: Shamisen", "107: Koto",
    "108: Kalimba", "109: Bag Pipe", "110: Fiddle", "111: Shanai", "112: Tinkle Bell",
    "113: Agogo", "114: Steel Drums", "115: Woodblock", "116: Taiko", "117: Melo Tom 1",
    "118: Synth Drum", "119: Reverse Cymbol", "120: Guitar FretNoise", "121: Breath Noise",
    "122: Seashore", "123: Bird", "124: Telephone 1", "125: Helicopter", "126: Applause",
    "127: Gun Shot",
};

// Example: "023: Tango Accordion" reads 0, 2, 3 and gives 23. "7a: x" stops at 'a' and gives 7. ":
// x" has no leading digit and gives none.
std::optional<int> voiceNumberOf(const QString& line)
{
    // The leading digits of the first three characters, as many as there are.
    int number = 0;
    int digits = 0;
    // Only three characters are read, so "1234" yields 123 and no number exceeds 999.
    for (const QChar c : QStringView(line).left(3)) {
        if (!c.isDigit())
            break;
        number = number * 10 + c.digitValue();
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    return number;
}

void modMIDIAPI::pMidiVoicesFill(ListAdd listAdd)
{
    // The callback is stored so that pListAdd can reach it. The counter restarts, so list indexes
    // begin at 0 for each fill.
    m_state.voiceListAdd = std::move(listAdd);
    m_state.voiceItemCounter = 0;
    for (const char* line : kVoiceLines)
        pListAdd(QString::fromLatin1(line));
    // From now on, fills only append lines. The voice-to-index table keeps the positions of the
    // first fill.
    m_state.voiceTableDone = true;
}

void modMIDIAPI::pListAdd(const QString& text)
{
    if (!m_state.voiceTableDone) {
        const std::optional<int> voice = voiceNumberOf(text);
        // Numbers 128 to 999 are skipped, since the table has one slot per General MIDI voice.
        // Voices that never appear keep index 0.
        if (voice && *voice < kVoiceCount)
            m_state.voiceListIndex[std::size_t(*voice)] = m_state.voiceItemCounter;
    }
    // The counter advances even for lines without a number, so it always matches the line's
    // position in the list box.
    ++m_state.voiceItemCounter;
    // With an empty callback the table is still filled, but nothing is shown.
    if (m_state.voiceListAdd)
        m_state.voiceListAdd(text);
}

int modMIDIAPI::pMidiVoiceListIndex(int voice) const
{
    // 0 is the first line of the list, Tango Accordion, not voice 0.
    if (voice < 0 || voice >= kVoiceCount)
        return 0;
    return m_state.voiceListIndex[std::size_t(voice)];
}
