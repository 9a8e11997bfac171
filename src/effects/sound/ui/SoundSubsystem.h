// The sound subsystem as the program composes it: the MIDI output (RtMidi on ALSA unless another
// is given), the MIDI layer, the key tones with their note timer, the sound diagnostics view and
// the sound properties dialog. One lives for the whole run; the main window reaches it through
// the hooks the application fills.
#pragma once

#include "effects/sound/modMIDIAPI.h"
#include "effects/sound/modWoSound.h"

#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class Clock;
class QWidget;
class frmHelpPopup;
class frmSoundGen;
class frmSoundProps;
namespace art {
class ArtRegistry;
}

class SoundSubsystem final {
public:
    struct Parts {
        const art::ArtRegistry& art;
        const Clock& clock;
        std::function<frmHelpPopup*()> helpPopup; // the program's help pop-up; empty: no help
        MidiOutput* output = nullptr;             // null: RtMidi on the ALSA sequencer
    };

    explicit SoundSubsystem(Parts parts);
    ~SoundSubsystem();

    // modWoSound.pKeyPressTone: the editor's key sound.
    void pKeyPressTone(int keyCode) { m_sound.pKeyPressTone(keyCode); }
    // modWoSound.pSoundGenShow: the diagnostics view, loaded on first use, owned by owner.
    void pSoundGenShow(QWidget* owner);
    // frmSoundProps.pShow: the sound properties, loaded again after each close.
    void showSoundProps(QWidget* owner, int posX, int posY, bool alignToRight, bool modal);
    // modWoSound.pSoundGenClose: the main window's close sequence closes the device.
    void pSoundGenClose() { m_sound.pSoundGenClose(); }
    // The main window's unload takes the diagnostics view and the sound properties with it.
    void unloadWindows();

    modMIDIAPI& midi() { return m_midi; }
    modWoSound& sound() { return m_sound; }
    // The windows while they are loaded; null otherwise.
    frmSoundGen* soundGen() const { return m_soundGen.get(); }
    frmSoundProps* soundProps() const;

private:
    // The key tones' note timer on a Qt timer, one-shot.
    class QtNoteTimer final : public NoteTimer {
    public:
        explicit QtNoteTimer(std::function<void()> fired);
        void arm(int intervalMs) override { m_timer.start(intervalMs); }
        void stop() override { m_timer.stop(); }

    private:
        QTimer m_timer;
    };

    // $QVCODER_SOUND_DUMP: the view's contents are written there at every refresh (tests).
    void dumpView() const;

    Parts m_parts;
    std::unique_ptr<MidiOutput> m_ownOutput;
    modMIDIAPI m_midi;
    QtNoteTimer m_noteTimer;
    modWoSound m_sound;
    std::unique_ptr<frmSoundGen> m_soundGen;
    QPointer<frmSoundProps> m_soundProps;
    QString m_dumpPath;
};
