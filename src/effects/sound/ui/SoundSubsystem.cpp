// The sound subsystem: the output, the key tones' timer and the two sound windows.
#include "effects/sound/ui/SoundSubsystem.h"

#include "effects/sound/ui/frmSoundGen.h"
#include "effects/sound/ui/frmSoundProps.h"
#include "platform/FileGate.h"
#include "platform/RtMidiOutput.h"

#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// When the caller gives no output, a new RtMidiOutput is created and owned by own. The returned
// reference stays valid as long as own holds it.
MidiOutput& outputOf(MidiOutput* given, std::unique_ptr<MidiOutput>& own)
{
    if (given)
        return *given;
    own = std::make_unique<RtMidiOutput>();
    return *own;
}

} // namespace

SoundSubsystem::QtNoteTimer::QtNoteTimer(std::function<void()> fired)
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, std::move(fired));
}

// The note timer's lambda reaches m_sound only when the timer fires, so m_sound being built after
// it is harmless. An empty QVCODER_SOUND_DUMP switches the dump off.
SoundSubsystem::SoundSubsystem(Parts parts)
    : m_parts(std::move(parts)), m_midi(outputOf(m_parts.output, m_ownOutput)),
      m_noteTimer([this] { m_sound.tmrNote_Timer(); }), m_sound(m_midi, m_noteTimer),
      m_dumpPath(qEnvironmentVariable("QVCODER_SOUND_DUMP"))
{
}

SoundSubsystem::~SoundSubsystem()
{
    unloadWindows();
}

void SoundSubsystem::pSoundGenShow(QWidget* owner)
{
    // The window is built once and reused by later shows.
    if (!m_soundGen) {
        m_soundGen = std::make_unique<frmSoundGen>(frmSoundGen::Parts{
            m_midi, [this] { m_sound.pInitMidi(); }, m_parts.art, m_parts.clock});
        // The dump is hooked up once, when the window is built. It is written at once and again on
        // every view refresh.
        if (!m_dumpPath.isEmpty()) {
            QObject::connect(m_soundGen.get(), &frmSoundGen::viewRefreshed,
                             [this] { dumpView(); });
            dumpView();
        }
    }
    m_soundGen->pShow(owner);
}

void SoundSubsystem::showSoundProps(QWidget* owner, int posX, int posY, bool alignToRight,
                                    bool modal)
{
    if (!m_soundProps) {
        // The dialog can open the sound generator window with itself as the owner.
        m_soundProps = new frmSoundProps(
            {m_midi, m_sound, m_parts.art, m_parts.clock,
             [this](QWidget* dialog) { pSoundGenShow(dialog); }, m_parts.helpPopup});
    }
    m_soundProps->pShow(owner, posX, posY, alignToRight, modal);
}

frmSoundProps* SoundSubsystem::soundProps() const
{
    return m_soundProps;
}

void SoundSubsystem::unloadWindows()
{
    m_soundGen.reset();
    delete m_soundProps.data();
}

void SoundSubsystem::dumpView() const
{
    QStringList devices;
    // This needs m_soundGen to exist. It is only reached after pSoundGenShow has built the window.
    for (int i = 0; i < m_soundGen->deviceList()->count(); ++i)
        devices.append(m_soundGen->deviceList()->item(i)->text());
    const QString text = QStringLiteral("[Devices]\n") + devices.join('\n') +
                         QStringLiteral("\n[Capabilities]\n") +
                         m_soundGen->capsText()->toPlainText() +
                         QStringLiteral("\n[Error Log]\n") + m_soundGen->errorLog()->toPlainText() +
                         '\n';
    // Each dump overwrites the whole file with the current view.
    FileGate::writeReplacing(m_dumpPath, text.toStdString());
}
